#include "platform/ui/Outline.h"

#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

void Outline::drawControl(Frame&, double left, double top) {
    if (width <= 0 || height <= 0) return;
    ImGui::SetCursorPos(ImVec2(float(left), float(top)));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // ImGui centres the stroke on the path: half the thickness in keeps the whole line inside.
    const float inset = float(thickness) / 2;
    ImGui::GetWindowDrawList()->AddRect(ImVec2(at.x + inset, at.y + inset),
                                        ImVec2(at.x + float(width) - inset, at.y + float(height) - inset),
                                        imColour(colour, alpha), 0, 0, float(thickness));
}

}  // namespace platform::ui
