/*
 * Builds the combo box of a one-choice widget and wires its change signal. A choice first runs the
 * callback passed to showChoices, and only then is the edited or resize signal sent, so listeners
 * act after the callback has done its work.
 */
#include "brenvale/views/valueEditors/ChoiceEditor.h"

namespace brenvale::views::valueEditors {

void ChoiceEditor::showChoices(std::vector<std::string> choices, const std::string& current,
                               std::function<void(const std::string&)> apply, Reply reply, double comboX,
                               double comboWidth) {
    apply_ = std::move(apply);
    reply_ = reply;
    const double x = comboX < 0 ? half() : comboX;
    // The field's name stays clear of a combo that starts before half the width.
    valueLabel->width = x;
    combo = addCombo(std::move(choices), current, "-", x, 0, comboWidth > 0 ? comboWidth : width - x);
    combo->changeSignal.add(this, [this] {
        apply_(combo->shownText());
        if (reply_ == Reply::Resize)
            resizeSignal.dispatch();
        else
            sendEdited();
    });
}

void ChoiceEditor::dispose() {
    // combo is null until showChoices has run.
    if (combo) combo->changeSignal.remove(this);
    Editor::dispose();
}

}  // namespace brenvale::views::valueEditors
