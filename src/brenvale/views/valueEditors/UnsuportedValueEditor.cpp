/*
 * Puts a fixed label from half() across, half() wide, and takes the label's 15 as the widget's own
 * height.
 */
#include "brenvale/views/valueEditors/UnsuportedValueEditor.h"

namespace brenvale::views::valueEditors {

UnsuportedValueEditor::UnsuportedValueEditor(const NameValuePair& pair, double width) : Editor(pair, width) {
    auto label = std::make_shared<platform::ui::Label>("UNSUPPORTED");
    label->move(half(), 0);
    label->setSize(half(), 15);
    addChild(label);
    height = 15;
}

}  // namespace brenvale::views::valueEditors
