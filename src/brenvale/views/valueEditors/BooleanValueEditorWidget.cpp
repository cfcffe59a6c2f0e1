/*
 * Shows the field as a check box and writes each change to the field before announcing the edit,
 * so that listeners find the new value there.
 */
#include "brenvale/views/valueEditors/BooleanValueEditor.h"

namespace brenvale::views::valueEditors {

BooleanValueEditor::BooleanValueEditor(const NameValuePair& pair, double width) : Editor(pair, width) {
    box_->checked = _valuePair.value().toBool();
    addControl(box_, 4);
    box_->changeSignal.add(this, [this] {
        _valuePair.setValue(box_->checked);
        sendEdited();
    });
    height = 15;
}

}  // namespace brenvale::views::valueEditors
