/*
 * Carries a render layer between a field, its attribute text and other fields, with a plain
 * decimal number as the written form. serialize, copy, compare and setTo first ask the value for a
 * RenderLayer and settle the absent case before touching the number. Copies and newly filled
 * fields get a RenderLayer of their own, so later changes to the source do not reach them.
 */
#include "brenvale/views/valueEditors/RenderLayerValueEditor.h"

#include <memory>

#include "brenvale/objects/RenderLayer.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

using objects::RenderLayer;

std::string RenderLayerValueEditor::serialize(const std::string& name, const Value& value) {
    const auto layer = value.objectAs<RenderLayer>();
    return layer ? attributeText(name, std::to_string(layer->value())) : std::string();
}

Value RenderLayerValueEditor::deserialize(const std::string& text) {
    return std::make_shared<RenderLayer>(platform::reflect::toInt32(platform::reflect::textToNumber(text)));
}

Value RenderLayerValueEditor::copy(const Value& value) {
    const auto layer = value.objectAs<RenderLayer>();
    return layer ? Value(std::make_shared<RenderLayer>(layer->value())) : Value();
}

bool RenderLayerValueEditor::compare(const Value& a, const Value& b) {
    const auto left = a.objectAs<RenderLayer>();
    const auto right = b.objectAs<RenderLayer>();
    return left && right && left->value() == right->value();
}

void RenderLayerValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    const auto from = source.objectAs<RenderLayer>();
    if (!from) return;
    // A layer object already in the field stays in place and takes only the number, so other
    // holders of it see the change.
    if (const auto held = platform::reflect::getField(target, field).objectAs<RenderLayer>())
        held->setValue(from->value());
    else
        platform::reflect::setField(target, field, std::make_shared<RenderLayer>(from->value()));
}

}  // namespace brenvale::views::valueEditors
