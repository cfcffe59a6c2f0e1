/*
 * Stacks a panel's visible children downwards and fits its height to them, anew before each draw.
 */
#include "platform/ui/VBox.h"

namespace platform::ui {

void VBox::layout() {
    double next = 0;
    bool first = true;
    for (const auto& child : children()) {
        if (!child->visible) continue;
        // Heights 10 and 20 with spacing 4 land at 0 and 14, height 34; hidden children add no
        // gap.
        if (!first) next += spacing;
        first = false;
        child->move(0, next);
        next += child->height;
    }
    height = next;
}

void VBox::drawControl(Frame& frame, double left, double top) {
    layout();
    Panel::drawControl(frame, left, top);
}

}  // namespace platform::ui
