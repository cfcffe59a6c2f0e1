#pragma once

#include <memory>

#include "platform/ui/Control.h"

namespace platform::ui {

// A view of a taller control: a vertical scroll bar, no horizontal one, no scrolling by dragging the
// content. The scroll range follows the content's height at every frame.
class ScrollPane : public Control {
public:
    std::shared_ptr<Control> content;

    // How far the content is scrolled up, in pixels, as of the last frame or the last setScrollY.
    double scrollY() const { return scrollY_; }
    // Shown from the next frame on, within the range the content then gives.
    void setScrollY(double offset);

protected:
    void drawControl(Frame& frame, double left, double top) override;

private:
    double scrollY_ = 0;
    bool scrollSet_ = false;
};

}  // namespace platform::ui
