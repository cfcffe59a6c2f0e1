#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ecs/Signal.h"
#include "platform/host/KeyCodes.h"
#include "platform/host/Size.h"
#include "platform/host/TouchSlots.h"

namespace platform::host {

enum class MouseButton { Main, Right, Middle };

struct HostOptions {
    std::string title = "brenvale";
    int width = 800;
    int height = 500;
    // Escape also sends the phone's back key: a desktop keyboard has no back key, and
    // without it the way out that phone players know would be missing.
    bool escapeIsBack = true;
};

// The stand-in for the phone's host: one resizable window with an OpenGL ES 2.0 context,
// frame events at a set rate, and the platform's events as signals. Positions are stage
// pixels: pixels of the window's drawable, counted from its top-left corner.
//
// Every dispatch, frame or event, runs behind an error boundary: what a listener throws is
// written to standard error as one line and the program goes on.
// The host never presents; drawing code does.
class Host {
public:
    static constexpr int touchSlots = TouchSlots::count;

    // Throws std::runtime_error when no window or GLES context can be had.
    explicit Host(const HostOptions& options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    SDL_Window* window() const { return window_.get(); }
    // The size of the GL back buffer the window shows, in pixels.
    Size drawableSize() const;

    double frameRate() const { return frameRate_; }
    // Frames per second, above 0; 30 at start. A very low rate (0.001 while in the
    // background) leaves the loop waiting on events.
    void setFrameRate(double framesPerSecond);

    // Runs frames at the frame rate, handling events between them, until quit is asked.
    void run();
    // Handles pending events, then runs one frame at once; false, without a frame, once quit was asked.
    bool step();
    // Up to count frames back to back, without pacing; returns how many ran.
    int runFrames(int count);
    // Handles the pending events without running a frame.
    void pumpEvents();

    // Ends the loop after the current dispatch. Sends no exiting event.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool active() const { return active_; }

    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }

    // Synthetic input for the play-test driver and tests, handled exactly as the platform's
    // own, at once. Slot 0 is the pointer's touch, as the main mouse button gives it on a
    // device without touch screen, so it also moves the pointer and presses the main
    // button; other slots are further fingers held in exactly that slot. Slots outside
    // 0…31 are ignored, as the platform's 33rd finger is.
    void injectTouchDown(int slot, double x, double y);
    void injectTouchMove(int slot, double x, double y);
    void injectTouchUp(int slot);
    // Throws std::invalid_argument for a code no key gives.
    void injectKeyDown(std::uint32_t code);
    void injectKeyUp(std::uint32_t code);
    void injectPhoneKey(PhoneKey key);

    ecs::Signal<> frameSignal;
    ecs::Signal<> activateSignal;              // focus gained, restored, back in the foreground
    ecs::Signal<> deactivateSignal;            // focus lost, minimised, sent to the background
    ecs::Signal<> exitingSignal;               // the window is closed; the loop then ends
    ecs::Signal<std::uint32_t> keyDownSignal;  // engine key codes; auto-repeat sends it again
    ecs::Signal<std::uint32_t> keyUpSignal;
    ecs::Signal<PhoneKey> phoneKeySignal;  // key down of a phone key, without auto-repeat
    ecs::Signal<MouseButton> mouseDownSignal;
    ecs::Signal<MouseButton> mouseUpSignal;
    ecs::Signal<int, double, double> touchBeginSignal;  // (slot, stage x, stage y)
    ecs::Signal<int, double, double> touchMoveSignal;
    ecs::Signal<int, double, double> touchEndSignal;
    // Every platform event as it comes, before the signals above: for UI libraries that read raw events.
    ecs::Signal<const SDL_Event&> sdlEventSignal;

private:
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };
    enum class Phase { Begin, Move, End };

    void handleEvent(const SDL_Event& event);
    void windowEvent(const SDL_WindowEvent& event);
    void key(SDL_Keycode sdlKey, bool down, bool repeat);
    // mouseTouch: the event comes from the mouse itself (not from a touch SDL reports as
    // mouse too) and, on a press, the device has no touch screen.
    void button(MouseButton which, bool down, double x, double y, bool mouseTouch);
    void motion(double x, double y, bool mouseTouch);
    void finger(TouchSlots::Finger finger, Phase phase, double x, double y, std::optional<int> exactSlot);
    void setActive(bool active);
    void exiting();
    void frame();
    double windowToStage(int coordinate, bool vertical) const;

    VideoSubsystem video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> glContext_;
    bool escapeIsBack_;

    double frameRate_ = 30;
    double lastFrame_ = 0;  // seconds on the performance counter
    double nextFrame_ = 0;
    bool quitRequested_ = false;
    bool exited_ = false;
    bool active_ = true;

    double mouseX_ = 0;
    double mouseY_ = 0;
    TouchSlots slots_;
    std::array<double, touchSlots> touchX_{};  // where each slot's finger last was
    std::array<double, touchSlots> touchY_{};
};

}  // namespace platform::host
