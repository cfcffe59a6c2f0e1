/*
 * Drives the game from SDL: a paced loop dispatches frames, and each event taken from the queue is
 * offered raw first, then translated into key, mouse, touch and activation signals. Real and
 * injected input meet in the same key, button, motion and finger methods, which update pointer and
 * slot state before listeners hear of it. The main mouse button doubles as a finger in slot 0.
 * Setting quitRequested_ ends the loop, the event pump and stepping alike.
 */
#include "platform/host/Host.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/host/ErrorBoundary.h"
#include "platform/host/ProcessMemory.h"

namespace platform::host {

namespace {

// The device id of injected fingers; real devices report ids from 0 up.
constexpr std::int64_t injectedDevice = -2;
// The mouse's own touch; SDL gives the same id to touches it makes from the mouse, which
// are never let in, so the two cannot meet.
constexpr TouchSlots::Finger mouseFinger{SDL_MOUSE_TOUCHID, 0};

double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL keeps only its latest error message, so this has to run before another SDL call can replace
// it.
[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

SDL_Window* createWindow(const HostOptions& options) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("cannot create the window");
    return window;
}

std::optional<MouseButton> buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Main;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

Host::VideoSubsystem::VideoSubsystem() {
    // Touches made from the mouse would be counted twice: the host makes its own.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A real touch screen's first finger also acts as the main button, as on the phone.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // Android's back button then arrives as the key SDLK_AC_BACK instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("cannot start SDL video");
}

Host::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Members are built in the order they are declared: SDL video, the window, then the context made
// from it. They are released in reverse, also when a check below throws.
Host::Host(const HostOptions& options)
    : window_(createWindow(options), &SDL_DestroyWindow),
      glContext_(SDL_GL_CreateContext(window_.get()), &SDL_GL_DeleteContext),
      escapeIsBack_(options.escapeIsBack) {
    mapLargeBlocksApart();
    if (!glContext_) fail("cannot create an OpenGL ES 2.0 context");
    if (SDL_GL_MakeCurrent(window_.get(), glContext_.get()) != 0) fail("cannot use the OpenGL ES context");
    // Frames are paced by the loop; a present must not wait for the display as well.
    SDL_GL_SetSwapInterval(0);
    // Keep-awake: a game is watched, not typed at.
    SDL_DisableScreenSaver();
    // With no period added, run gives its first frame at once.
    lastFrame_ = nextFrame_ = seconds();
}

Host::~Host() = default;

Size Host::drawableSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

// Counts the new period from the start of the last frame, not from now. Going from 0.001 back to
// 30 turns a due time 1000 seconds after that frame into one 1/30 second after it.
void Host::setFrameRate(double framesPerSecond) {
    // Negated, so that NaN is refused too.
    if (!(framesPerSecond > 0) || !std::isfinite(framesPerSecond))
        throw std::invalid_argument("setFrameRate: the rate must be above 0");
    frameRate_ = framesPerSecond;
    nextFrame_ = lastFrame_ + 1 / frameRate_;
}

void Host::run() {
    while (!quitRequested_) {
        const double wait = nextFrame_ - seconds();
        // At 30 frames per second, a frame due at 10.000 but reached at 10.010 puts the next at
        // 10.033; reached at 10.050, it puts the next at 10.050.
        if (wait <= 0) {
            // Keep the schedule, but after falling a whole period behind start afresh rather
            // than run a burst of frames to catch up. Set before the frame, so that a rate
            // the frame sets decides the next one.
            nextFrame_ = std::max(nextFrame_ + 1 / frameRate_, seconds());
            frame();
            continue;
        }
        // Rounded up, so the wait never ends just short of the frame and spins.
        const int ms = static_cast<int>(std::min(std::ceil(wait * 1000), 1e9));
        SDL_Event event;
        // One event ends the wait; the queue is then drained and the wait worked out anew, since a
        // listener may have changed the rate.
        if (SDL_WaitEventTimeout(&event, ms)) {
            handleEvent(event);
            pumpEvents();
        }
    }
}

bool Host::step() {
    pumpEvents();
    if (quitRequested_) return false;
    frame();
    return true;
}

// A quit asked during the third of five frames gives 3: that frame still counts, and the next step
// refuses.
int Host::runFrames(int count) {
    int done = 0;
    while (done < count && step()) ++done;
    return done;
}

void Host::pumpEvents() {
    SDL_Event event;
    while (!quitRequested_ && SDL_PollEvent(&event)) handleEvent(event);
}

void Host::frame() {
    // Taken before the dispatch, so that a rate set by a listener is measured from this frame's
    // start.
    lastFrame_ = seconds();
    guarded([&] { frameSignal.dispatch(); });
}

void Host::handleEvent(const SDL_Event& event) {
    guarded([&] { sdlEventSignal.dispatch(event); });
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            exiting();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto which = buttonOf(event.button.button)) {
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                // A mouse release passes even where touch devices exist, so a slot taken earlier
                // is freed; if none was taken, finger finds no slot and sends nothing.
                const bool fromMouse = event.button.which != SDL_TOUCH_MOUSEID;
                button(*which, down, windowToStage(event.button.x, false),
                       windowToStage(event.button.y, true),
                       fromMouse && (!down || SDL_GetNumTouchDevices() == 0));
            }
            break;
        case SDL_MOUSEMOTION:
            motion(windowToStage(event.motion.x, false), windowToStage(event.motion.y, true),
                   event.motion.which != SDL_TOUCH_MOUSEID);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives finger positions as fractions of the window, so 0.5 across an 800-pixel
            // drawable becomes 400.
            const Size stage = drawableSize();
            const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Begin
                                : event.type == SDL_FINGERUP ? Phase::End
                                                             : Phase::Move;
            finger({event.tfinger.touchId, event.tfinger.fingerId}, phase,
                   double(event.tfinger.x) * stage.width, double(event.tfinger.y) * stage.height,
                   std::nullopt);
            break;
        }
        default:
            break;
    }
}

void Host::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setActive(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            setActive(false);
            break;
        default:
            break;
    }
}

void Host::key(SDL_Keycode sdlKey, bool down, bool repeat) {
    // Escape can send both signals, code 27 here and Back below; an auto-repeat sends only this
    // one.
    if (const auto code = keyCodeOf(sdlKey))
        guarded([&] { (down ? keyDownSignal : keyUpSignal).dispatch(*code); });
    if (down && !repeat)
        if (const auto phone = phoneKeyOf(sdlKey, escapeIsBack_))
            guarded([&] { phoneKeySignal.dispatch(*phone); });
}

void Host::button(MouseButton which, bool down, double x, double y, bool mouseTouch) {
    // Stored first, so a listener that asks for mouseX or mouseY gets this event's position.
    mouseX_ = x;
    mouseY_ = y;
    guarded([&] { (down ? mouseDownSignal : mouseUpSignal).dispatch(which); });
    if (which == MouseButton::Main && mouseTouch)
        finger(mouseFinger, down ? Phase::Begin : Phase::End, x, y, 0);
}

void Host::motion(double x, double y, bool mouseTouch) {
    mouseX_ = x;
    mouseY_ = y;
    if (mouseTouch) finger(mouseFinger, Phase::Move, x, y, 0);
}

void Host::finger(TouchSlots::Finger f, Phase phase, double x, double y, std::optional<int> exactSlot) {
    // Only Begin takes a slot, so the moves of a hovering mouse find none and send no touch. End
    // frees the slot before its signal goes out, so a touch begun by a listener can already reuse
    // it.
    const std::optional<int> slot = phase == Phase::Begin
                                        ? (exactSlot ? slots_.claimAt(f, *exactSlot) : slots_.claim(f))
                                    : phase == Phase::Move ? slots_.find(f)
                                                           : slots_.release(f);
    if (!slot) return;  // a finger beyond the slots, from its touch to its release
    touchX_[*slot] = x;
    touchY_[*slot] = y;
    auto& signal = phase == Phase::Begin  ? touchBeginSignal
                   : phase == Phase::Move ? touchMoveSignal
                                          : touchEndSignal;
    guarded([&] { signal.dispatch(*slot, x, y); });
}

void Host::setActive(bool active) {
    // Focus, minimise and app events can report the same change more than once; listeners hear of
    // it once.
    if (active == active_) return;
    active_ = active;
    guarded([&] { (active ? activateSignal : deactivateSignal).dispatch(); });
}

void Host::exiting() {
    if (!exited_) {
        exited_ = true;
        guarded([&] { exitingSignal.dispatch(); });
    }
    // Reached even if a listener threw, because guarded catches it.
    quitRequested_ = true;
}

// Mouse positions come in window units, which can be larger than pixels: 100 in an 800-wide window
// with a 1600-wide drawable becomes 200. A zero window size skips the division.
double Host::windowToStage(int coordinate, bool vertical) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    const Size stage = drawableSize();
    const int from = vertical ? windowHeight : windowWidth;
    const int to = vertical ? stage.height : stage.width;
    return from > 0 ? double(coordinate) * to / from : double(coordinate);
}

// Slot 0 acts as the mouse's touch even where a touch screen exists. Other slots use their number
// as finger id, so that later moves and releases find the same finger.
void Host::injectTouchDown(int slot, double x, double y) {
    if (slot == 0)
        button(MouseButton::Main, true, x, y, true);
    else
        finger({injectedDevice, slot}, Phase::Begin, x, y, slot);
}

void Host::injectTouchMove(int slot, double x, double y) {
    if (slot == 0)
        motion(x, y, true);
    else
        finger({injectedDevice, slot}, Phase::Move, x, y, slot);
}

void Host::injectTouchUp(int slot) {
    if (slot == 0) {
        // The pointer's last position serves for the release, and mouseUpSignal goes out even when
        // nothing was pressed.
        button(MouseButton::Main, false, mouseX_, mouseY_, true);
    } else if (const auto held = slots_.find({injectedDevice, slot})) {
        // A finger leaves where it last was.
        finger({injectedDevice, slot}, Phase::End, touchX_[*held], touchY_[*held], slot);
    }
}

void Host::injectKeyDown(std::uint32_t code) {
    const auto sdlKey = sdlKeyOf(code);
    if (!sdlKey) throw std::invalid_argument("injectKeyDown: no key has the code " + std::to_string(code));
    // The code makes a round trip through key: 13 becomes SDLK_RETURN, then 13 again. Code 27 also
    // sends Back when escapeIsBack_ is set.
    key(*sdlKey, true, false);
}

void Host::injectKeyUp(std::uint32_t code) {
    const auto sdlKey = sdlKeyOf(code);
    if (!sdlKey) throw std::invalid_argument("injectKeyUp: no key has the code " + std::to_string(code));
    key(*sdlKey, false, false);
}

// These keys have no engine code, so key sends phoneKeySignal alone, and that goes out on the
// press only.
void Host::injectPhoneKey(PhoneKey phoneKey) {
    key(sdlKeyOf(phoneKey), true, false);
}

}  // namespace platform::host
