/*
 * Draws its content inside an ImGui child window and keeps the scroll offset in step with it.
 */
#include "platform/ui/ScrollPane.h"

#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

void ScrollPane::setScrollY(double offset) {
    scrollY_ = offset;
    scrollSet_ = true;
}

void ScrollPane::drawControl(Frame& frame, double left, double top) {
    ImGui::SetCursorPos(ImVec2(float(left), float(top)));
    if (ImGui::BeginChild("##scroll", ImVec2(float(width), float(height)), false)) {
        // A requested offset stays pending while BeginChild returns false.
        if (scrollSet_) ImGui::SetScrollY(float(scrollY_));
        scrollSet_ = false;
        if (content) {
            content->draw(frame, 0, 0);
            // The content's extent sets the scroll range.
            ImGui::SetCursorPos(ImVec2(0, float(content->y + content->height)));
            ImGui::Dummy(ImVec2(0, 0));
        }
        scrollY_ = ImGui::GetScrollY();
    }
    // Unlike EndCombo, EndChild is required whatever its Begin call returned.
    ImGui::EndChild();
}

}  // namespace platform::ui
