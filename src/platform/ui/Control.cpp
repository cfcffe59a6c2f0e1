#include "platform/ui/Control.h"

#include "platform/ui/Frame.h"
#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

void Control::draw(Frame& frame, double originX, double originY) {
    if (!visible) return;
    ImGui::PushID(this);
    if (!enabled) ImGui::BeginDisabled();
    drawControl(frame, originX + x, originY + y);
    if (!enabled) ImGui::EndDisabled();
    ImGui::PopID();
}

void Control::later(Frame& frame, std::function<void()> action) {
    frame.post([self = weak_from_this(), action = std::move(action)] {
        // Held through the action, which may drop the last other owner.
        if (const auto alive = self.lock()) action();
    });
}

}  // namespace platform::ui
