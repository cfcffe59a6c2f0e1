/*
 * Draws a tick box and reports a change after the pass.
 */
#include "platform/ui/CheckBox.h"

#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

void CheckBox::click() {
    checked = !checked;
    changeSignal.dispatch();
}

void CheckBox::drawControl(Frame& frame, double left, double top) {
    ImGui::SetCursorPos(ImVec2(float(left), float(top)));
    // ImGui flips this copy; the member waits for click().
    bool shown = checked;
    const std::string id = label + "##check";
    if (ImGui::Checkbox(id.c_str(), &shown)) later(frame, [this] { click(); });
}

}  // namespace platform::ui
