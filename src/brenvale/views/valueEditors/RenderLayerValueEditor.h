#pragma once

#include <memory>
#include <string>
#include <vector>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/ui/Stepper.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::RenderLayer" fields: the layer number. Read layers are clamped into the
// configured layers; setTo goes through the layer's setter, which files the sprite anew.
// An absent value writes nothing, copies as none, equals nothing and leaves a target unchanged.
// Its widget steps the layer within the configured layers.
class RenderLayerValueEditor : public Editor {
public:
    RenderLayerValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);

    void dispose() override;

private:
    std::shared_ptr<platform::ui::Stepper> stepper_ = std::make_shared<platform::ui::Stepper>();
};

}  // namespace brenvale::views::valueEditors
