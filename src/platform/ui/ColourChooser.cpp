/*
 * Edits a packed 24-bit colour as three floats and hands the result back after the pass.
 */
#include "platform/ui/ColourChooser.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

void ColourChooser::pick(Colour chosen) {
    colour = chosen & 0xffffff;
    changeSignal.dispatch();
}

void ColourChooser::drawControl(Frame& frame, double left, double top) {
    placeItem(left, top, width);
    const ImVec4 c = imColourVec(colour);
    float rgb[3] = {c.x, c.y, c.z};
    if (ImGui::ColorEdit3("##colour", rgb, ImGuiColorEditFlags_NoLabel)) {
        // Clamping comes first so that a channel stays within its byte: 1.2 gives 255, and 0.5
        // rounds 127.5 up to 128.
        const auto channel = [](float v) { return Colour(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        const Colour chosen = channel(rgb[0]) << 16 | channel(rgb[1]) << 8 | channel(rgb[2]);
        later(frame, [this, chosen] { pick(chosen); });
    }
}

}  // namespace platform::ui
