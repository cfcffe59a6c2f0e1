/*
 * Connects Dear ImGui to the host's window and the GL context. Host signals feed it input, the
 * context's overlay signal draws a frame, and the host's frame signal runs what that frame
 * collected. Drawing and handling meet in pending_: controls append to it through a Frame, and
 * dispatchPending empties it. Mouse buttons are gathered between frames in two arrays that
 * drawFrame reads.
 */
#include "platform/ui/Gui.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

#include "platform/gpu/Context.h"
#include "platform/host/Host.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

namespace {

// Set once the ImGui context exists and cleared when the Gui is destroyed, so a later Gui can be
// made.
bool guiExists = false;

// The numbers follow ImGui's order of mouse buttons and index the three-element arrays of the Gui.
int buttonIndex(host::MouseButton button) {
    switch (button) {
        case host::MouseButton::Main:
            return 0;
        case host::MouseButton::Right:
            return 1;
        case host::MouseButton::Middle:
            return 2;
    }
    return 0;
}

// Compact enough for the editor's rows of 15 pixels with ImGui's own 13-pixel font.
void applyStyle() {
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = ImVec2(float(Window::padding), float(Window::padding));
    style.FramePadding = ImVec2(3, 1);
    style.ItemSpacing = ImVec2(4, 2);
    style.ItemInnerSpacing = ImVec2(3, 2);
    style.WindowRounding = 0;
    style.FrameRounding = 0;
    style.ScrollbarSize = 10;
    style.WindowBorderSize = 1;
}

}  // namespace

Gui::Gui(host::Host& host, gpu::Context& context) : host_(host), context_(context) {
    if (guiExists) throw std::logic_error("Gui: one kit at a time");
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    guiExists = true;
    ImGuiIO& io = ImGui::GetIO();
    // A null name stops ImGui from loading and saving window settings on disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Tab, Space and the arrows are the editor's own commands.
    io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;
    applyStyle();
    // The GL context must already be current here, as it is the one handed to the backend.
    ImGui_ImplSDL2_InitForOpenGL(host.window(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 100");

    host.sdlEventSignal.add(this, [](const SDL_Event& event) {
        // The pointer comes from the host's own record, below, so that injected touches reach the kit.
        switch (event.type) {
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return;
            default:
                ImGui_ImplSDL2_ProcessEvent(&event);
        }
    });
    // Two records are kept because a release clears held_ at once, while pressedSinceFrame_
    // remembers the press until a frame has shown it to ImGui.
    host.mouseDownSignal.add(this, [this](host::MouseButton button) {
        held_[std::size_t(buttonIndex(button))] = true;
        pressedSinceFrame_[std::size_t(buttonIndex(button))] = true;
    });
    host.mouseUpSignal.add(
        this, [this](host::MouseButton button) { held_[std::size_t(buttonIndex(button))] = false; });
    host.frameSignal.add(this, [this] { dispatchPending(); });
    context.overlaySignal.add(this, [this] { drawFrame(); });
}

Gui::~Gui() {
    // The listeners go first, so that no signal can reach a kit being torn down; the backends
    // follow, before the ImGui context they belong to.
    context_.overlaySignal.remove(this);
    host_.frameSignal.remove(this);
    host_.mouseUpSignal.remove(this);
    host_.mouseDownSignal.remove(this);
    host_.sdlEventSignal.remove(this);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    guiExists = false;
}

void Gui::addWindow(std::shared_ptr<Window> window) {
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end())
        windows_.push_back(std::move(window));
}

void Gui::removeWindow(const Window& window) {
    std::erase_if(windows_, [&](const auto& w) { return w.get() == &window; });
}

void Gui::drawFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    const host::Size drawable = host_.drawableSize();
    // Host pointer positions are divided by this to reach ImGui's units: a drawable 1600 wide on a
    // display of 800 gives 2, so x 400 becomes 200. A display size of zero falls back to 1. This
    // has to follow the SDL backend's NewFrame, which sets DisplaySize.
    const float scaleX = io.DisplaySize.x > 0 ? float(drawable.width) / io.DisplaySize.x : 1;
    const float scaleY = io.DisplaySize.y > 0 ? float(drawable.height) / io.DisplaySize.y : 1;
    io.MousePos = ImVec2(float(host_.mouseX()) / scaleX, float(host_.mouseY()) / scaleY);
    // A press and release between two frames still counts as a click.
    for (std::size_t i = 0; i < held_.size(); ++i) io.MouseDown[i] = held_[i] || pressedSinceFrame_[i];
    pressedSinceFrame_ = {};

    ImGui::NewFrame();
    Frame frame(pending_);
    // The copied list shares ownership, so the windows outlive the pass even if windows_ changes.
    for (const auto windows = windows_; const auto& window : windows) window->drawWindow(frame);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The backend leaves its vertex attributes enabled; the engine's drawing enables what it uses.
    GLint attributes = 0;
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &attributes);
    for (GLint i = 0; i < attributes; ++i) glDisableVertexAttribArray(GLuint(i));
    wantsPointer_ = io.WantCaptureMouse;
    wantsKeyboard_ = io.WantTextInput;
}

// The batch is moved out before it runs, so a handler that draws a frame can add to pending_
// without disturbing the loop.
void Gui::dispatchPending() {
    // Actions taken while these run wait for the next call.
    const auto actions = std::move(pending_);
    pending_.clear();
    for (const auto& action : actions) action();
}

}  // namespace platform::ui
