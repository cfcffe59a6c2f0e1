#pragma once

// Shared by the kit's controls; includes Dear ImGui, so it stays out of every public header.

#include <imgui.h>

#include <string>

#include "platform/ui/Control.h"

namespace platform::ui {

ImU32 imColour(Colour colour, float alpha = 1);
ImVec4 imColourVec(Colour colour, float alpha = 1);
// Places the next item at the position (window coordinates) with the control's width.
void placeItem(double left, double top, double width);

}  // namespace platform::ui
