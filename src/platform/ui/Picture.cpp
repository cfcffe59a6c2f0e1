/*
 * Shows a texture over an invisible button, which catches presses and reports them after the pass.
 */
#include "platform/ui/Picture.h"

#include <GLES2/gl2.h>

#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

namespace {
// ImGui calls this while rendering the draw data, in its place among the queued commands, so the
// blending changes just before the image.
void blendPremultiplied(const ImDrawList*, const ImDrawCmd*) {
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
}  // namespace

void Picture::press(double atX, double atY) {
    pressSignal.dispatch(atX, atY);
}

void Picture::drawControl(Frame& frame, double left, double top) {
    ImGui::SetCursorPos(ImVec2(float(left), float(top)));
    const ImVec2 size{float(width), float(height)};
    if (size.x <= 0 || size.y <= 0) return;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    if (ImGui::InvisibleButton("##picture", size)) {
        // The button fires on release, so the point where the mouse went down is used, made
        // relative to the picture's corner.
        const ImVec2 mouse = ImGui::GetIO().MouseClickedPos[0];
        later(frame, [this, px = double(mouse.x - at.x), py = double(mouse.y - at.y)] { press(px, py); });
    }
    if (!texture) return;
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    if (premultiplied) draw.AddCallback(blendPremultiplied, nullptr);
    draw.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)), at,
                  ImVec2(at.x + size.x, at.y + size.y), ImVec2(u0, v0), ImVec2(u1, v1));
    // Brings back the backend's own blending for whatever is drawn next.
    if (premultiplied) draw.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

}  // namespace platform::ui
