/*
 * Paints one line of text straight into the window's draw list, with an optional background behind
 * it.
 */
#include "platform/ui/Label.h"

#include "platform/ui/FittedText.h"
#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

namespace {
constexpr Colour markedText = 0xffd040;
constexpr Colour markedBackground = 0x703000;
}  // namespace

void Label::drawControl(Frame&, double left, double top) {
    ImGui::SetCursorPos(ImVec2(float(left), float(top)));
    // Draw lists take screen coordinates, whereas the cursor was set in window coordinates.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const FittedText fitted = width > 0 ? fitText(text, width) : FittedText{text};
    const float fontSize = ImGui::GetFontSize() * fitted.scale;
    // Measured at the full font size, so the width is scaled afterwards.
    const ImVec2 size = ImGui::CalcTextSize(fitted.text.c_str());
    const float textWidth = size.x * fitted.scale;
    const float w = width > 0 ? float(width) : textWidth;
    const float h = height > 0 ? float(height) : size.y;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const std::optional<Colour> back = marked ? std::optional(markedBackground) : background;
    if (back) draw.AddRectFilled(at, ImVec2(at.x + w, at.y + h), imColour(*back));
    // The 0 is not drawn: without a mark or a text colour, ink comes from the theme.
    const Colour colour = marked ? markedText : textColour.value_or(0);
    const ImU32 ink = marked || textColour ? imColour(colour) : ImGui::GetColorU32(ImGuiCol_Text);
    draw.PushClipRect(at, ImVec2(at.x + w, at.y + h), true);
    // Text 60 wide in a label of 100 starts 20 pixels in.
    const float indent = centred && textWidth < w ? (w - textWidth) / 2 : 0;
    // Smaller text keeps the line's middle.
    const float drop = (ImGui::GetFontSize() - fontSize) / 2;
    draw.AddText(ImGui::GetFont(), fontSize, ImVec2(at.x + indent, at.y + drop), ink, fitted.text.c_str());
    draw.PopClipRect();
    // Draw list calls do not move the layout, so an empty item claims the area.
    ImGui::Dummy(ImVec2(w, h));
}

}  // namespace platform::ui
