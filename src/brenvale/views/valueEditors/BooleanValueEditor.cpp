/*
 * Works on the value's truth for writing, copying and comparing, so values of different types are
 * equal once they convert to the same boolean.
 */
#include "brenvale/views/valueEditors/BooleanValueEditor.h"

#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

std::string BooleanValueEditor::serialize(const std::string& name, const Value& value) {
    return attributeText(name, value.toBool() ? "true" : "false");
}

Value BooleanValueEditor::deserialize(const std::string& text) {
    // The search is case-sensitive and ignores the surroundings: "untrue" reads as true, "TRUE" as
    // false.
    return text.find("true") != std::string::npos;
}

Value BooleanValueEditor::copy(const Value& value) {
    return value.toBool();
}

bool BooleanValueEditor::compare(const Value& a, const Value& b) {
    return a.toBool() == b.toBool();
}

void BooleanValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    // The source is passed on without the conversion that copy() makes.
    platform::reflect::setField(target, field, source);
}

}  // namespace brenvale::views::valueEditors
