/*
 * Ties a stepper to the layer number of the edited field. The constructor fills the stepper before
 * it listens; after that each change goes to the live layer and is announced with sendEdited.
 */
#include "brenvale/objects/RenderLayer.h"
#include "brenvale/systems/RenderSettings.h"
#include "brenvale/views/valueEditors/RenderLayerValueEditor.h"

namespace brenvale::views::valueEditors {

RenderLayerValueEditor::RenderLayerValueEditor(const NameValuePair& pair, double width)
    : Editor(pair, width) {
    const auto layer = heldValue<objects::RenderLayer>();
    // Layers count from 0, so 4 configured layers give the range 0 to 3.
    stepper_->setRange(0, systems::RenderSettings::current().renderLayers - 1);
    stepper_->setValue(layer->value());
    addControl(stepper_);
    stepper_->changeSignal.add(this, [this] {
        const auto live = liveValue<objects::RenderLayer>();
        if (!live) return;
        // The layer clamps and files its sprite anew; the stepper shows what it kept.
        live->setValue(int(stepper_->value()));
        stepper_->setValue(live->value());
        sendEdited();
    });
    height = 15;
}

void RenderLayerValueEditor::dispose() {
    stepper_->changeSignal.remove(this);
    Editor::dispose();
}

}  // namespace brenvale::views::valueEditors
