/*
 * Draws a panel as a fixed top-level ImGui window and works out the room left for its children.
 * Each frame sets position and size, pushes the title colours, begins the window, draws the
 * children inside it and then unwinds. Pushes and pops must balance on every path, or the style
 * leaks into later windows.
 */
#include "platform/ui/Window.h"

#include <algorithm>

#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

double Window::contentWidth() const {
    return std::max(0.0, width - 2 * padding);
}

double Window::contentHeight() const {
    // A height of 100 leaves 100 - 15 - 4 = 81; a window smaller than its frame gives 0, not a
    // negative size.
    return std::max(0.0, height - titleBarHeight - 2 * padding);
}

void Window::drawWindow(Frame& frame) {
    if (!visible) return;
    ImGui::SetNextWindowPos(ImVec2(float(x), float(y)));
    ImGui::SetNextWindowSize(ImVec2(float(width), float(height)));
    int colours = 0;
    if (titleColour) {
        const Colour c = *titleColour;
        // Weighted brightness from 0 to 255: 0xffff00 gives about 226 and so dark text, 0x0000ff
        // about 29 and so white.
        const double luminance = 0.299 * ((c >> 16) & 0xff) + 0.587 * ((c >> 8) & 0xff) + 0.114 * (c & 0xff);
        ImGui::PushStyleColor(ImGuiCol_TitleBg, imColour(c));
        ImGui::PushStyleColor(ImGuiCol_TitleBgActive, imColour(c));
        ImGui::PushStyleColor(ImGuiCol_TitleBgCollapsed, imColour(c));
        colours = 3;
        // Dark title text on a light bar; pushed for the title only, popped before the content.
        ImGui::PushStyleColor(ImGuiCol_Text, luminance > 140 ? imColour(0x000000) : imColour(0xffffff));
        ++colours;
    }
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus;
    // The pointer as id: two windows may share a title.
    const std::string label = title + "###" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    const bool open = ImGui::Begin(label.c_str(), nullptr, flags);
    // Pops the text colour, which was pushed last; the three bar colours stay until after End().
    if (titleColour) ImGui::PopStyleColor(1);
    if (open) {
        ImGui::PushID(this);
        if (!enabled) ImGui::BeginDisabled();
        const ImVec2 start = ImGui::GetCursorStartPos();
        drawControl(frame, start.x, start.y);
        if (!enabled) ImGui::EndDisabled();
        ImGui::PopID();
    }
    // ImGui wants End() even when Begin() returned false.
    ImGui::End();
    if (colours > 1) ImGui::PopStyleColor(colours - 1);
}

}  // namespace platform::ui
