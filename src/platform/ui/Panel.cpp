#include "platform/ui/Panel.h"

#include <algorithm>

namespace platform::ui {

void Panel::addChild(std::shared_ptr<Control> child) {
    children_.push_back(std::move(child));
}

void Panel::removeChild(const Control& child) {
    std::erase_if(children_, [&](const auto& c) { return c.get() == &child; });
}

void Panel::removeAllChildren() {
    children_.clear();
}

void Panel::drawControl(Frame& frame, double left, double top) {
    // A copy: drawing a child never changes the list, but the pass must not depend on that.
    for (const auto children = children_; const auto& child : children) child->draw(frame, left, top);
}

}  // namespace platform::ui
