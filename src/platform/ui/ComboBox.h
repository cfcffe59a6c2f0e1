#pragma once

#include <string>
#include <vector>

#include "platform/ecs/Signal.h"
#include "platform/ui/Control.h"

namespace platform::ui {

// A drop-down list of item labels. It shows the chosen item, or the prompt while none is chosen.
class ComboBox : public Control {
public:
    static constexpr int none = -1;

    std::string prompt;

    const std::vector<std::string>& items() const { return items_; }
    // Clears the selection.
    void setItems(std::vector<std::string> items);
    int selectedIndex() const { return selected_; }
    // The chosen item's label, or the prompt.
    const std::string& shownText() const;
    // none, or an index outside the items, clears the selection.
    void select(int index);
    // Selects the first item with the label; clears the selection when none has it.
    void selectLabel(const std::string& label);

    // The user's choice of an item (an index outside the items is ignored).
    void choose(int index);
    ecs::Signal<> changeSignal;

protected:
    void drawControl(Frame& frame, double left, double top) override;

private:
    std::vector<std::string> items_;
    int selected_ = none;
};

}  // namespace platform::ui
