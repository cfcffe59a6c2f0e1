/*
 * Does the layout work the inspector widgets share. The constructor places the field's name label,
 * and the add helpers create a control, position and size it and make it a child of the panel.
 * They hand the control back so that the widget can attach its handlers; the height is left to the
 * widget.
 */
#include "brenvale/views/valueEditors/Editor.h"

namespace brenvale::views::valueEditors {

// The label text is taken from _valuePair because pair has been moved from by then. This relies on
// _valuePair being declared before valueLabel, as members are initialized in that order.
Editor::Editor(NameValuePair pair, double widgetWidth)
    : _valuePair(std::move(pair)), valueLabel(std::make_shared<platform::ui::Label>(_valuePair.name + ":")) {
    // Must be set before a widget adds controls, since half() and addControl compute from it.
    width = widgetWidth;
    valueLabel->setSize(widgetWidth / 2, 15);
    addChild(valueLabel);
}

namespace {

template <class T>
std::shared_ptr<T> placed(platform::ui::Panel& panel, std::shared_ptr<T> control, double x, double y,
                          double w, double h) {
    control->move(x, y);
    control->setSize(w, h);
    panel.addChild(control);
    return control;
}

}  // namespace

void Editor::addControl(const std::shared_ptr<platform::ui::Control>& control, double top) {
    placed(*this, control, half(), top, width - half(), 15);
}

std::shared_ptr<platform::ui::Label> Editor::addLabel(std::string text, double x, double y, double w) {
    return placed(*this, std::make_shared<platform::ui::Label>(std::move(text)), x, y, w, 15);
}

std::shared_ptr<platform::ui::Button> Editor::addButton(std::string label, double x, double y, double w,
                                                        double h) {
    return placed(*this, std::make_shared<platform::ui::Button>(std::move(label)), x, y, w, h);
}

std::shared_ptr<platform::ui::TextInput> Editor::addInput(std::string text, double x, double y, double w) {
    return placed(*this, std::make_shared<platform::ui::TextInput>(std::move(text)), x, y, w, 15);
}

std::shared_ptr<platform::ui::ComboBox> Editor::addCombo(std::vector<std::string> items,
                                                         const std::string& shown, std::string prompt,
                                                         double x, double y, double w) {
    auto combo = std::make_shared<platform::ui::ComboBox>();
    combo->prompt = std::move(prompt);
    // The items go in before the selection, which is looked up among them by label. Widgets attach
    // their handlers after this returns, so filling the combo does not reach them as a user's
    // choice.
    combo->setItems(std::move(items));
    combo->selectLabel(shown);
    return placed(*this, std::move(combo), x, y, w, 15);
}

void Editor::highlightLabel(bool on) {
    valueLabel->marked = on;
}

void Editor::dispose() {
    resizeSignal.removeAll();
    edited.removeAll();
}

}  // namespace brenvale::views::valueEditors
