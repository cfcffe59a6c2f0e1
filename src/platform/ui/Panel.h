#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Control.h"

namespace platform::ui {

// A control holding others, drawn in the order added, each placed relative to the panel's top-left.
class Panel : public Control {
public:
    void addChild(std::shared_ptr<Control> child);
    // Nothing when the control is not a child.
    void removeChild(const Control& child);
    void removeAllChildren();
    const std::vector<std::shared_ptr<Control>>& children() const { return children_; }

protected:
    void drawControl(Frame& frame, double left, double top) override;

private:
    std::vector<std::shared_ptr<Control>> children_;
};

}  // namespace platform::ui
