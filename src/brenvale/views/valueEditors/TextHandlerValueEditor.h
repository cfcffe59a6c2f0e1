#pragma once

#include <memory>
#include <string>
#include <vector>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ColourChooser.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextInput.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::TextHandler" fields: the nine style fields, text last, as in
// {font:'F',color:'16777215',size:'25',bold:'true',italic:'true',align:'left',html:'false',fieldWidth:'0',text:'T'}.
// The text may hold commas but no colon. A key that is missing leaves its field empty (texts
// empty, numbers 0, flags false, fieldWidth NaN). Only the style is read, written, copied and
// compared: a handler's drawing state stays with it.
// Its widget is a form of the nine style fields; any change writes all nine and redraws the text.
class TextHandlerValueEditor : public Editor {
public:
    TextHandlerValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    // All nine equal; a NaN fieldWidth equals nothing.
    static bool compare(const Value& a, const Value& b);
    // The target's handler takes the nine fields; no new layout is asked for.
    static void setTo(Object& target, const std::string& field, const Value& source);

private:
    void writeAll();

    std::shared_ptr<platform::ui::ComboBox> font_ = std::make_shared<platform::ui::ComboBox>();
    std::shared_ptr<platform::ui::TextInput> text_ = std::make_shared<platform::ui::TextInput>();
    std::shared_ptr<platform::ui::ColourChooser> color_ = std::make_shared<platform::ui::ColourChooser>();
    std::shared_ptr<platform::ui::TextInput> size_ = std::make_shared<platform::ui::TextInput>();
    std::shared_ptr<platform::ui::CheckBox> bold_ = std::make_shared<platform::ui::CheckBox>("bold");
    std::shared_ptr<platform::ui::CheckBox> italic_ = std::make_shared<platform::ui::CheckBox>("italic");
    std::shared_ptr<platform::ui::ComboBox> align_ = std::make_shared<platform::ui::ComboBox>();
    std::shared_ptr<platform::ui::CheckBox> html_ = std::make_shared<platform::ui::CheckBox>("html");
    std::shared_ptr<platform::ui::TextInput> fieldWidth_ = std::make_shared<platform::ui::TextInput>();
};

}  // namespace brenvale::views::valueEditors
