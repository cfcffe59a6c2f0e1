/*
 * Converts packed colours to ImGui's forms and positions items.
 */
#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

// 0xffd040 becomes 1, 208/255 and 64/255.
ImVec4 imColourVec(Colour colour, float alpha) {
    return {float((colour >> 16) & 0xff) / 255.f, float((colour >> 8) & 0xff) / 255.f,
            float(colour & 0xff) / 255.f, alpha};
}

ImU32 imColour(Colour colour, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(imColourVec(colour, alpha));
}

void placeItem(double left, double top, double width) {
    ImGui::SetCursorPos(ImVec2(float(left), float(top)));
    // A width of zero or less leaves ImGui's default item width in force.
    if (width > 0) ImGui::SetNextItemWidth(float(width));
}

}  // namespace platform::ui
