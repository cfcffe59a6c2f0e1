/*
 * Converts Number fields to and from attribute text, and copies, compares and stores them.
 * Writing, copying and comparing go through toNumber, while setTo stores the source unconverted.
 */
#include "brenvale/views/valueEditors/NumberValueEditor.h"

#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

std::string NumberValueEditor::serialize(const std::string& name, const Value& value) {
    return attributeText(name, platform::reflect::numberToText(value.toNumber()));
}

Value NumberValueEditor::deserialize(const std::string& text) {
    return platform::reflect::textToNumber(text);
}

Value NumberValueEditor::copy(const Value& value) {
    return value.toNumber();
}

bool NumberValueEditor::compare(const Value& a, const Value& b) {
    // Plain double equality: 0 equals -0, and a NaN field differs even from its own copy.
    return a.toNumber() == b.toNumber();
}

void NumberValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    platform::reflect::setField(target, field, source);
}

}  // namespace brenvale::views::valueEditors
