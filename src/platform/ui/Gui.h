#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ecs/Signal.h"
#include "platform/ui/Window.h"

namespace platform::host {
class Host;
}
namespace platform::gpu {
class Context;
}

namespace platform::ui {

// The editor's controls kit on the host's window: Dear ImGui with its SDL2 and OpenGL ES 2 backends,
// drawing the windows added to it over the picture at every present of the context.
//
//   ui::Gui gui(host, *BrenApp::context);          // after the application, see below
//   auto window = std::make_shared<ui::Window>();
//   window->title = "Editor";
//   window->move(800, 0);
//   window->setSize(250, 500);
//   auto button = std::make_shared<ui::Button>("Save");
//   button->clickSignal.add(this, [this] { save(); });
//   window->addChild(button);
//   gui.addWindow(window);
//
// Order within a frame: the host's frame event runs the application's tick, whose present draws the
// kit's frame; then the Gui's own frame listener runs the actions users took in that frame. Make the
// Gui after the application so that its listener comes second: handlers then run when no control is
// being drawn and no system is updating, and may rebuild or drop any control.
//
// The pointer is the host's (its mouse, or the touches the host's inject calls give); keys and text
// come from the host's platform events. One Gui exists at a time.
class Gui {
public:
    Gui(host::Host& host, gpu::Context& context);
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // Drawn in the order added, the last on top. Adding a window that is present does nothing.
    void addWindow(std::shared_ptr<Window> window);
    void removeWindow(const Window& window);
    const std::vector<std::shared_ptr<Window>>& windows() const { return windows_; }

    // As of the last frame: the pointer is over a window of the kit (or dragging from one), the
    // keyboard is typing into one of its inputs. Commands of the picture below should then wait.
    bool wantsPointer() const { return wantsPointer_; }
    bool wantsKeyboard() const { return wantsKeyboard_; }

    // Draws one frame of the kit into the back buffer now; each present of the context does it.
    void drawFrame();
    // Runs the user's actions of the frames drawn since the last call, in the order taken. The host's
    // frame event calls it.
    void dispatchPending();

private:
    host::Host& host_;
    gpu::Context& context_;
    std::vector<std::shared_ptr<Window>> windows_;
    std::vector<std::function<void()>> pending_;
    std::array<bool, 3> held_{};
    std::array<bool, 3> pressedSinceFrame_{};
    bool wantsPointer_ = false;
    bool wantsKeyboard_ = false;
};

}  // namespace platform::ui
