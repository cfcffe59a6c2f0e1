#include "brenvale/views/valueEditors/StringValueEditor.h"

#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

namespace {
// Text fields can be absent (none); such a text is the word "null" wherever it is written or copied.
std::string textOf(const Value& v) {
    return v.isNone() ? "null" : v.toText();
}
}  // namespace

std::string StringValueEditor::serialize(const std::string& name, const Value& value) {
    return attributeText(name, textOf(value));
}

Value StringValueEditor::deserialize(const std::string& text) {
    return text;
}

Value StringValueEditor::copy(const Value& value) {
    return textOf(value);
}

bool StringValueEditor::compare(const Value& a, const Value& b) {
    return textOf(a) == textOf(b);
}

void StringValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    platform::reflect::setField(target, field, source);
}

}  // namespace brenvale::views::valueEditors
