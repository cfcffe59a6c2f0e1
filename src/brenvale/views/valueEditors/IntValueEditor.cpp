/*
 * Converts int fields between live values and attribute text. Writing, copying and comparing first
 * reduce the value to an int through asInt, while setTo hands the source on unconverted.
 */
#include "brenvale/views/valueEditors/IntValueEditor.h"

#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

namespace {
int32_t asInt(const Value& v) {
    // An int is taken as it is, and anything else goes through toNumber first, so 3.9 compares
    // equal to 3.
    return v.isInt() ? v.asInt() : platform::reflect::toInt32(v.toNumber());
}
}  // namespace

std::string IntValueEditor::serialize(const std::string& name, const Value& value) {
    return attributeText(name, std::to_string(asInt(value)));
}

Value IntValueEditor::deserialize(const std::string& text) {
    return platform::reflect::toInt32(platform::reflect::textToNumber(text));
}

Value IntValueEditor::copy(const Value& value) {
    return asInt(value);
}

bool IntValueEditor::compare(const Value& a, const Value& b) {
    return asInt(a) == asInt(b);
}

void IntValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    platform::reflect::setField(target, field, source);
}

}  // namespace brenvale::views::valueEditors
