#include "platform/ui/Label.h"

#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

namespace {
constexpr Colour markedText = 0xffd040;
constexpr Colour markedBackground = 0x703000;
}  // namespace

void Label::drawControl(Frame&, double left, double top) {
    ImGui::SetCursorPos(ImVec2(float(left), float(top)));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    const float w = width > 0 ? float(width) : size.x;
    const float h = height > 0 ? float(height) : size.y;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const std::optional<Colour> back = marked ? std::optional(markedBackground) : background;
    if (back) draw.AddRectFilled(at, ImVec2(at.x + w, at.y + h), imColour(*back));
    const Colour colour = marked ? markedText : textColour.value_or(0);
    const ImU32 ink = marked || textColour ? imColour(colour) : ImGui::GetColorU32(ImGuiCol_Text);
    draw.PushClipRect(at, ImVec2(at.x + w, at.y + h), true);
    const float indent = centred && size.x < w ? (w - size.x) / 2 : 0;
    draw.AddText(ImVec2(at.x + indent, at.y), ink, text.c_str());
    draw.PopClipRect();
    ImGui::Dummy(ImVec2(w, h));
}

}  // namespace platform::ui
