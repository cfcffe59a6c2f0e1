#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "brenvale/views/valueEditors/NameValuePair.h"
#include "platform/ecs/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextInput.h"

namespace brenvale::views::valueEditors {

// Thrown by a widget's constructor when the field lacks what the widget shows; the inspector then shows
// the UNSUPPORTED widget.
struct WidgetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The base of every inspector widget: a panel of the controls kit showing one field, with the field's
// name at its top left and the widget's controls from half its width on. Widgets write the user's
// changes straight into the field.
class Editor : public platform::ui::Panel {
public:
    // Places the field label; the widget then builds its controls and sets its own height.
    Editor(NameValuePair pair, double width);

    NameValuePair _valuePair;
    std::shared_ptr<platform::ui::Label> valueLabel;

    // The widget's rows changed, or its change affects other fields: the inspector must be rebuilt.
    platform::ecs::Signal<> resizeSignal;
    // The widget has written a new value.
    platform::ecs::Signal<Editor*> edited;

    void highlightLabel(bool on);
    // Removes every listener of both signals; a widget that listens to a control stops that first.
    virtual void dispose();

protected:
    double half() const { return width / 2; }
    // Adds the control at half the width on the row at top, as wide as the rest of the widget, 15 high.
    void addControl(const std::shared_ptr<platform::ui::Control>& control, double top = 0);
    // The value object the field holds. Throws WidgetError when it holds none of that class.
    template <class T>
    std::shared_ptr<T> heldValue() const {
        auto held = _valuePair.value().objectAs<T>();
        if (!held) throw WidgetError(_valuePair.name + " holds no value of its type");
        return held;
    }
    // The value object the field holds now, or null: what a handler of a user's action works on.
    template <class T>
    std::shared_ptr<T> liveValue() const {
        return _valuePair.value().objectAs<T>();
    }

    // Controls added at (x, y) of the widget, w wide and 15 high (buttons: h high).
    std::shared_ptr<platform::ui::Label> addLabel(std::string text, double x, double y, double w);
    std::shared_ptr<platform::ui::Button> addButton(std::string label, double x, double y, double w,
                                                    double h);
    std::shared_ptr<platform::ui::TextInput> addInput(std::string text, double x, double y, double w);
    // Showing the item labelled `shown`, or the prompt while no item has that label.
    std::shared_ptr<platform::ui::ComboBox> addCombo(std::vector<std::string> items, const std::string& shown,
                                                     std::string prompt, double x, double y, double w);
    void sendEdited() { edited.dispatch(this); }
    // After a change of the number of rows.
    void sendEditedAndResize() {
        sendEdited();
        resizeSignal.dispatch();
    }
};

}  // namespace brenvale::views::valueEditors
