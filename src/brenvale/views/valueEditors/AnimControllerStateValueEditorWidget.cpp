/*
 * Builds a label chooser above a frame stepper and writes each choice straight into the
 * component's live state. Construction fails with WidgetError when the component has no controller
 * or the controller does not know the state's label, since the choices and the frame range come
 * from there. The listeners fetch the state and controller anew at each change, because the
 * component may hold other objects by then.
 */
#include "brenvale/objects/AnimController.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/views/valueEditors/AnimControllerStateValueEditor.h"
#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

using objects::AnimController;
using objects::AnimControllerState;

namespace {

// The controller is not part of the edited value; it comes from the "animator" field of the same
// component.
std::shared_ptr<AnimController> controllerOf(const NameValuePair& pair) {
    return pair.component
               ? platform::reflect::getField(*pair.component, "animator").objectAs<AnimController>()
               : nullptr;
}

}  // namespace

AnimControllerStateValueEditor::AnimControllerStateValueEditor(const NameValuePair& pair, double width)
    : Editor(pair, width) {
    const auto state = heldValue<AnimControllerState>();
    const auto controller = controllerOf(_valuePair);
    if (!controller) throw WidgetError(pair.name + ": the animation has no controller");
    const objects::AnimLabel* label = controller->label(state->label);
    if (!label) throw WidgetError(pair.name + ": the controller has no label " + state->label);

    labels_->prompt = "-";
    labels_->setItems(controller->labelsLDS);
    labels_->selectLabel(state->label);
    addControl(labels_);
    frame_->setRange(0, label->lastFrame);
    frame_->setValue(state->frame);
    addControl(frame_, 23);

    // Attached only after the initial label and frame are set, so that filling the widgets can
    // neither reset the frame nor pause the animation.
    labels_->changeSignal.add(this, [this] {
        const auto live = liveValue<AnimControllerState>();
        const auto liveController = controllerOf(_valuePair);
        if (!live || !liveController) return;
        live->label = labels_->shownText();
        // The old frame may lie past the end of the new label: frame 9 has no place in a label
        // whose last frame is 4.
        live->frame = 0;
        const objects::AnimLabel* chosen = liveController->label(live->label);
        // A label unknown to the controller leaves frame 0 as the only choice.
        frame_->setRange(0, chosen ? chosen->lastFrame : 0);
        frame_->setValue(0);
        sendEdited();
    });
    frame_->changeSignal.add(this, [this] {
        const auto live = liveValue<AnimControllerState>();
        if (!live) return;
        // A frame picked by hand must stay on screen.
        platform::reflect::setField(*_valuePair.component, "bPaused", true);
        live->frame = int32_t(frame_->value());
        sendEdited();
    });
    height = 43;
}

}  // namespace brenvale::views::valueEditors
