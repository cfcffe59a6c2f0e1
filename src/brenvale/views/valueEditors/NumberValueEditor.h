/*
 * Declares the editor of floating-point fields: static functions that work on values without any
 * widget, and an instance that shows the bound field in a text input.
 */
#pragma once

#include <string>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/ui/TextInput.h"

namespace brenvale::views::valueEditors {

// Codec of "Number" fields: the shortest round-trip number text; NaN never compares equal.
class NumberValueEditor : public Editor {
public:
    NumberValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);

private:
    // Starts from the pair's stringValue; an input left empty is reset to 0 before the change is
    // stored.
    std::shared_ptr<platform::ui::TextInput> input_ = std::make_shared<platform::ui::TextInput>();
};

}  // namespace brenvale::views::valueEditors
