#pragma once

#include <string>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/ui/CheckBox.h"

namespace brenvale::views::valueEditors {

// Codec of "Boolean" fields: "true" or "false"; any text holding the letters true reads as true.
class BooleanValueEditor : public Editor {
public:
    BooleanValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);

private:
    std::shared_ptr<platform::ui::CheckBox> box_ = std::make_shared<platform::ui::CheckBox>();
};

}  // namespace brenvale::views::valueEditors
