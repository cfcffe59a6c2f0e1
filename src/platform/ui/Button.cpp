/*
 * Draws a push button and puts its click off until the pass is over.
 */
#include "platform/ui/Button.h"

#include "platform/ui/FittedText.h"
#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

void Button::click() {
    if (toggle) selected = !selected;
    clickSignal.dispatch();
}

void Button::drawControl(Frame& frame, double left, double top) {
    ImGui::SetCursorPos(ImVec2(float(left), float(top)));
    const bool pushed = toggle && selected;
    if (pushed) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetColorU32(ImGuiCol_ButtonActive));
    // Padding comes off both sides: width 100 with padding 3 leaves 94 pixels.
    const FittedText caption =
        width > 0 ? fitText(label, width - 2 * ImGui::GetStyle().FramePadding.x) : FittedText{label};
    // ImGui hides what follows ## yet hashes the whole string, so a changed caption gives a new
    // ID.
    const std::string id = caption.text + "##button";
    ImGui::SetWindowFontScale(caption.scale);
    if (ImGui::Button(id.c_str(), ImVec2(float(width), float(height)))) later(frame, [this] { click(); });
    ImGui::SetWindowFontScale(1);
    if (pushed) ImGui::PopStyleColor();
}

}  // namespace platform::ui
