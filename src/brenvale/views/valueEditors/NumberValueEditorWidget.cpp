#include "brenvale/views/valueEditors/NumberValueEditor.h"

#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

NumberValueEditor::NumberValueEditor(const NameValuePair& pair, double width) : Editor(pair, width) {
    input_->setText(platform::reflect::numberToText(_valuePair.stringValue.toNumber()));
    addControl(input_);
    input_->changeSignal.add(this, [this] {
        // The input never stays empty; any other text that is no number stores NaN.
        if (input_->text().empty()) input_->setText("0");
        _valuePair.setValue(platform::reflect::textToNumber(input_->text()));
        sendEdited();
    });
    height = 15;
}

}  // namespace brenvale::views::valueEditors
