/*
 * Edits a text field in one input, storing each change in the pair before announcing it.
 */
#include "brenvale/views/valueEditors/StringValueEditor.h"

namespace brenvale::views::valueEditors {

StringValueEditor::StringValueEditor(const NameValuePair& pair, double width) : Editor(pair, width) {
    const Value& start = _valuePair.stringValue;
    // A value that is not text starts as an empty input.
    input_->setText(start.isText() ? start.text() : std::string());
    addControl(input_);
    input_->changeSignal.add(this, [this] {
        _valuePair.setValue(input_->text());
        sendEdited();
    });
    height = 15;
}

}  // namespace brenvale::views::valueEditors
