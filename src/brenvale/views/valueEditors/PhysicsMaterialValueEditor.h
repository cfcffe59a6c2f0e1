#pragma once

#include <array>
#include <memory>
#include <string>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::PhysicsMaterial" fields: the preset name, then only the numbers that differ
// from the preset's: "{prefab:'rock', dynamicFriction:0.5}". A name that is no preset writes all five.
// Reading takes every number the text omits from the preset; with no such preset a missing number is an
// error (std::invalid_argument), which leaves the field as it was.
// Its widget is a form: a preset chooser, the five numbers, and "save as" to keep them as a new preset
// in the materials document.
class PhysicsMaterialValueEditor : public Editor {
public:
    PhysicsMaterialValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);

    static constexpr std::size_t numbers = 5;

private:
    void compatibilityPass();
    void saveAs();

    std::shared_ptr<platform::ui::ComboBox> presets_;
    std::array<std::shared_ptr<platform::ui::Label>, numbers> labels_;
    std::array<std::shared_ptr<platform::ui::TextInput>, numbers> inputs_;
    std::shared_ptr<platform::ui::TextInput> presetName_;
};

}  // namespace brenvale::views::valueEditors
