/*
 * Measures a caption with the current font, then shrinks it or cuts it to fit.
 */
#include "platform/ui/FittedText.h"

#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

FittedText fitText(const std::string& text, double room) {
    const auto widthOf = [](const std::string& shown) {
        return double(ImGui::CalcTextSize(shown.c_str()).x);
    };
    const double full = widthOf(text);
    if (full <= room) return {text, 1};
    // Text 100 wide in a room of 80 is drawn at 0.8.
    if (room / full >= FittedText::smallest) return {text, float(room / full)};
    // Measured at the kit's size, the room grows by the scale.
    const double scaledRoom = room / FittedText::smallest;
    // With a room of 70 the cut text may measure 100, as 0.7 brings it back to 70.
    std::string cut = text;
    while (!cut.empty() && widthOf(cut + "...") > scaledRoom) cut.pop_back();
    return {cut + "...", FittedText::smallest};
}

}  // namespace platform::ui
