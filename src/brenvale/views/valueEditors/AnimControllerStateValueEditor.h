#pragma once

#include <memory>
#include <string>
#include <vector>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Stepper.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::AnimControllerState" fields: "{label:'idle', frame:0}". Only label and
// frame are read, written, copied and compared; a state's time and end signal stay its own.
// An absent value writes nothing, copies as none, equals nothing and leaves a target unchanged.
// Its widget chooses a label of the component's controller and steps its frame.
class AnimControllerStateValueEditor : public Editor {
public:
    AnimControllerStateValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);

private:
    std::shared_ptr<platform::ui::ComboBox> labels_ = std::make_shared<platform::ui::ComboBox>();
    std::shared_ptr<platform::ui::Stepper> frame_ = std::make_shared<platform::ui::Stepper>();
};

}  // namespace brenvale::views::valueEditors
