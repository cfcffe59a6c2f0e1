/*
 * Converts a list of types with their numbers to one flat quoted list and back, two items per
 * entry. The types decide how many entries there are in both directions, and a number that is
 * absent becomes not-a-number. Copying and setting both hand assign to ListCodec, so a new field
 * of the object has to be added there as well as in the text form and the comparison.
 */
#include "game/views/valueEditors/CollectableTypesValueEditor.h"

#include <cmath>
#include <limits>
#include <vector>

#include "brenvale/views/valueEditors/ListCodec.h"
#include "brenvale/views/valueEditors/QuotedList.h"
#include "game/objects/CollectableTypes.h"
#include "platform/reflect/NumberText.h"

namespace game::views::valueEditors {

using objects::CollectableTypes;
using Codec = brenvale::views::valueEditors::ListCodec<CollectableTypes>;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Copies both lists at their full length, so lists of unequal length stay unequal in the copy.
void assign(CollectableTypes& to, const CollectableTypes& from) {
    to.types = from.types;
    to.values = from.values;
}

}  // namespace

std::string CollectableTypesValueEditor::serialize(const std::string& name, const Value& value) {
    const auto held = Codec::held(value);
    if (!held) return {};
    std::vector<std::string> items;
    // Types a and b with the single number 5 are written as a, 5, b and a not-a-number. Numbers
    // beyond the last type are not written.
    for (std::size_t i = 0; i < held->types.size(); ++i) {
        items.push_back(held->types[i]);
        // A type without its number keeps its place; the number reads back as not-a-number.
        items.push_back(platform::reflect::numberToText(i < held->values.size() ? held->values[i] : kNaN));
    }
    return brenvale::views::valueEditors::attributeText(name,
                                                        brenvale::views::valueEditors::quotedList(items));
}

Value CollectableTypesValueEditor::deserialize(const std::string& text) {
    auto value = std::make_shared<CollectableTypes>();
    const auto items = brenvale::views::valueEditors::readQuotedList(text);
    for (std::size_t i = 0; i < items.size(); i += 2) {
        value->types.push_back(items[i].toText());
        // A trailing type without its number gets not-a-number, as an unreadable number does.
        value->values.push_back(i + 1 < items.size() ? items[i + 1].toNumber() : kNaN);
    }
    return value;
}

Value CollectableTypesValueEditor::copy(const Value& value) {
    return Codec::copy(value, assign);
}

// Values that are not held compare as unequal, even to each other. A not-a-number never equals
// itself, so a list containing one differs even from its own copy.
bool CollectableTypesValueEditor::compare(const Value& a, const Value& b) {
    const auto left = Codec::held(a);
    const auto right = Codec::held(b);
    return left && right && left->types == right->types && left->values == right->values;
}

void CollectableTypesValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    Codec::setTo(target, field, source, assign);
}

}  // namespace game::views::valueEditors
