/*
 * Shows an int field in a stepper that spans the whole int32 range and writes each change back
 * through the pair.
 */
#include "brenvale/views/valueEditors/IntValueEditor.h"

#include <cstdint>
#include <limits>

#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

IntValueEditor::IntValueEditor(const NameValuePair& pair, double width) : Editor(pair, width) {
    stepper_->setRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    stepper_->setValue(_valuePair.stringValue.toNumber());
    addControl(stepper_);
    // Added after the initial setValue, so filling the stepper does not itself write to the field.
    stepper_->changeSignal.add(this, [this] {
        _valuePair.setValue(platform::reflect::toInt32(stepper_->value()));
        sendEdited();
    });
    height = 15;
}

}  // namespace brenvale::views::valueEditors
