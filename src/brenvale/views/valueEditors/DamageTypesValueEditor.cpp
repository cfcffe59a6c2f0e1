/*
 * Converts damage entries to one flat quoted list and back, and copies, compares and assigns them.
 * An entry is spread over four parallel lists in which the same index means the same entry. The
 * effect, sound and factor lists may be shorter than the types: serialize fills the gaps, and
 * deserialize gives back four lists of equal length.
 */
#include "brenvale/views/valueEditors/DamageTypesValueEditor.h"

#include <cmath>
#include <memory>
#include <vector>

#include "brenvale/objects/DamageTypes.h"
#include "brenvale/views/valueEditors/ListCodec.h"
#include "brenvale/views/valueEditors/QuotedList.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

using objects::DamageTypes;

namespace {

// The part of entry i, or the missing part's stand-in when a list is shorter than the types.
template <class T>
T partOf(const std::vector<T>& list, std::size_t i, T missing) {
    return i < list.size() ? list[i] : missing;
}

// The four lists are assigned together, since an index must keep meaning the same entry in each of
// them. Both copy and setTo pass this step to ListCodec.
void assign(DamageTypes& to, const DamageTypes& from) {
    to.types = from.types;
    to.fx = from.fx;
    to.sounds = from.sounds;
    to.modifiers = from.modifiers;
}

}  // namespace

std::string DamageTypesValueEditor::serialize(const std::string& name, const Value& value) {
    const auto damage = value.objectAs<DamageTypes>();
    if (!damage) return {};
    std::vector<std::string> items;
    items.reserve(damage->size() * 4);
    for (std::size_t i = 0; i < damage->size(); ++i) {
        items.push_back(damage->types[i]);
        items.push_back(partOf<std::string>(damage->fx, i, {}));
        items.push_back(partOf<std::string>(damage->sounds, i, {}));
        items.push_back(platform::reflect::numberToText(partOf(damage->modifiers, i, std::nan(""))));
    }
    return attributeText(name, quotedList(items));
}

Value DamageTypesValueEditor::deserialize(const std::string& text) {
    const platform::reflect::List items = readQuotedList(text);
    // Text without items gives an object with no entries, not an absent value.
    auto damage = std::make_shared<DamageTypes>();
    // A trailing group of fewer than four items still makes an entry; its missing parts stay absent.
    for (std::size_t i = 0; i < items.size(); i += 4) {
        // With six items, left is 6 at i = 0 and the entry is complete; at i = 4 left is 2, so
        // type and effect are read while the sound becomes empty and the factor NaN.
        const std::size_t left = items.size() - i;
        damage->types.push_back(items[i].toText());
        damage->fx.push_back(left > 1 ? items[i + 1].toText() : std::string());
        damage->sounds.push_back(left > 2 ? items[i + 2].toText() : std::string());
        damage->modifiers.push_back(left > 3 ? items[i + 3].toNumber() : std::nan(""));
    }
    return damage;
}

Value DamageTypesValueEditor::copy(const Value& value) {
    return ListCodec<DamageTypes>::copy(value, assign);
}

// List lengths count as well: a short fx list differs from the same list padded with empty names,
// although serialize writes the same text for both.
bool DamageTypesValueEditor::compare(const Value& a, const Value& b) {
    const auto left = a.objectAs<DamageTypes>();
    const auto right = b.objectAs<DamageTypes>();
    // Factors compare as numbers, so an absent (NaN) factor never equals.
    return left && right && left->types == right->types && left->fx == right->fx &&
           left->sounds == right->sounds && left->modifiers == right->modifiers;
}

void DamageTypesValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    ListCodec<DamageTypes>::setTo(target, field, source, assign);
}

}  // namespace brenvale::views::valueEditors
