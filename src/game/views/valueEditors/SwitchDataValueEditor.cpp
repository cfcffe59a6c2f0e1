/*
 * Converts pairs of component key and command to a flat quoted list in which the two alternate,
 * and back. Writing and copying stop at count(), and reading takes only whole pairs, so an entry
 * without its partner is left behind on each of these ways. The two lists belong together by
 * index, and code that changes one must change the other.
 */
#include "game/views/valueEditors/SwitchDataValueEditor.h"

#include <vector>

#include "brenvale/views/valueEditors/ListCodec.h"
#include "brenvale/views/valueEditors/QuotedList.h"
#include "game/objects/SwitchData.h"

namespace game::views::valueEditors {

using objects::SwitchData;
using Codec = brenvale::views::valueEditors::ListCodec<SwitchData>;

namespace {

// Whole pairs only, so that the two lists stay parallel.
void assign(SwitchData& to, const SwitchData& from) {
    // The count must not exceed the length of either list, or the end iterators below would be
    // invalid. With three keys and two commands, a count of 2 copies two of each.
    const std::size_t n = from.count();
    to.types.assign(from.types.begin(), from.types.begin() + static_cast<std::ptrdiff_t>(n));
    to.switchTypes.assign(from.switchTypes.begin(),
                          from.switchTypes.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace

std::string SwitchDataValueEditor::serialize(const std::string& name, const Value& value) {
    const auto held = Codec::held(value);
    if (!held) return {};
    std::vector<std::string> items;
    for (std::size_t i = 0; i < held->count(); ++i) {
        items.push_back(held->types[i]);
        items.push_back(held->switchTypes[i]);
    }
    return brenvale::views::valueEditors::attributeText(name,
                                                        brenvale::views::valueEditors::quotedList(items));
}

Value SwitchDataValueEditor::deserialize(const std::string& text) {
    auto value = std::make_shared<SwitchData>();
    const auto items = brenvale::views::valueEditors::readQuotedList(text);
    // A trailing key without a command would switch nothing: it is dropped.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        // Three items give one pair: index 0 passes because 1 < 3, and index 2 stops the loop
        // because 3 < 3 fails. Testing i + 1 also suits an empty list, where size() - 1 would wrap
        // around.
        value->types.push_back(items[i].toText());
        value->switchTypes.push_back(items[i + 1].toText());
    }
    return value;
}

Value SwitchDataValueEditor::copy(const Value& value) {
    return Codec::copy(value, assign);
}

bool SwitchDataValueEditor::compare(const Value& a, const Value& b) {
    const auto left = Codec::held(a);
    const auto right = Codec::held(b);
    // Compares the full lists and not just the counted pairs, so a leftover key makes two values
    // differ even if serialize gives the same text for both.
    return left && right && left->types == right->types && left->switchTypes == right->switchTypes;
}

void SwitchDataValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    Codec::setTo(target, field, source, assign);
}

}  // namespace game::views::valueEditors
