/*
 * Turns a wave list into attribute text and back, and copies, compares and assigns such lists. The
 * list is flat: even places hold an enemy type, and the odd place after each holds its delay.
 * Writing depends on that order, while reading takes the items as they come and does not check
 * that they pair up.
 */
#include "game/views/valueEditors/WaveListValueEditor.h"

#include "brenvale/views/valueEditors/ListCodec.h"
#include "brenvale/views/valueEditors/QuotedList.h"
#include "game/objects/WaveList.h"
#include "platform/reflect/NumberText.h"

namespace game::views::valueEditors {

using objects::WaveList;
using Codec = brenvale::views::valueEditors::ListCodec<WaveList>;

namespace {

void assign(WaveList& to, const WaveList& from) {
    to.types = from.types;
}

// A delay as written: a number's shortest text, a typed text unchanged.
std::string delayText(const Value& delay) {
    return delay.isNumeric() ? platform::reflect::numberToText(delay.toNumber()) : delay.toText();
}

}  // namespace

std::string WaveListValueEditor::serialize(const std::string& name, const Value& value) {
    const auto held = Codec::held(value);
    // A value that holds no wave list gives empty text; an empty list still goes on as [].
    if (!held) return {};
    std::string text = "[";
    const auto& items = held->types;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        // The place alone decides the quotes: goblin at 0 gives 'goblin', and 3 at 1 gives 3,
        // whether it is a number or typed text.
        text += i % 2 == 0 ? "'" + items[i].toText() + "'" : delayText(items[i]);
    }
    return brenvale::views::valueEditors::attributeText(name, text + "]");
}

Value WaveListValueEditor::deserialize(const std::string& text) {
    auto value = std::make_shared<WaveList>();
    value->types = brenvale::views::valueEditors::readQuotedList(text);
    return value;
}

Value WaveListValueEditor::copy(const Value& value) {
    return Codec::copy(value, assign);
}

bool WaveListValueEditor::compare(const Value& a, const Value& b) {
    const auto left = Codec::held(a);
    const auto right = Codec::held(b);
    // Two values without a list are unequal too. Equal sizes keep the index below inside both
    // lists.
    if (!left || !right || left->types.size() != right->types.size()) return false;
    for (std::size_t i = 0; i < left->types.size(); ++i)
        if (!left->types[i].looseEquals(right->types[i])) return false;
    return true;
}

void WaveListValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    Codec::setTo(target, field, source, assign);
}

}  // namespace game::views::valueEditors
