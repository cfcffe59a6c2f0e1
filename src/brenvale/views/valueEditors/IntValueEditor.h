#pragma once

#include <string>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/ui/Stepper.h"

namespace brenvale::views::valueEditors {

// Codec of "int" fields: decimal text; reading truncates toward zero and wraps into 32 bits.
class IntValueEditor : public Editor {
public:
    IntValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);

private:
    std::shared_ptr<platform::ui::Stepper> stepper_ = std::make_shared<platform::ui::Stepper>();
};

}  // namespace brenvale::views::valueEditors
