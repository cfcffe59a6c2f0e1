/*
 * Feeds a headless host with synthetic SDL events or injected input and compares the signals that
 * come out. The HostTest fixture writes signals as text lines in log. Pushed events wait in SDL's
 * queue until pump(), runFrames() or run() handles them, while injected input is signalled during
 * the call itself, which decides the order of lines when a test mixes both. The later tests drive
 * frames and check errors, closing, pacing and waking.
 */
#include "platform/host/Host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/HeadlessHost.h"

namespace platform::host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string name(MouseButton b) {
    return b == MouseButton::Main ? "main" : b == MouseButton::Right ? "right" : "middle";
}
std::string name(PhoneKey k) {
    switch (k) {
        case PhoneKey::Back:
            return "back";
        case PhoneKey::Home:
            return "home";
        case PhoneKey::Menu:
            return "menu";
        case PhoneKey::Search:
            return "search";
    }
    // Reached for a value that none of the cases above names.
    return "?";
}
// Fractions are cut off, so positions compare as whole pixels.
std::string position(double x, double y) {
    return std::to_string(int(x)) + "," + std::to_string(int(y));
}

// Writes every host event the game can hear as one line, in the order heard.
class HostTest : public ::testing::Test {
protected:
    // The listeners are added once the host exists, so anything signalled while it opens is not in
    // the log.
    void SetUp() override {
        host = support::headlessHost();
        Host& h = *host;
        h.activateSignal.add(this, [this] { log.push_back("activate"); });
        h.deactivateSignal.add(this, [this] { log.push_back("deactivate"); });
        h.exitingSignal.add(this, [this] { log.push_back("exiting"); });
        h.keyDownSignal.add(this, [this](std::uint32_t c) { log.push_back("keydown " + std::to_string(c)); });
        h.keyUpSignal.add(this, [this](std::uint32_t c) { log.push_back("keyup " + std::to_string(c)); });
        h.phoneKeySignal.add(this, [this](PhoneKey k) { log.push_back("phone " + name(k)); });
        h.mouseDownSignal.add(this, [this](MouseButton b) { log.push_back("mousedown " + name(b)); });
        h.mouseUpSignal.add(this, [this](MouseButton b) { log.push_back("mouseup " + name(b)); });
        h.touchBeginSignal.add(this, [this](int s, double x, double y) {
            log.push_back("begin " + std::to_string(s) + " " + position(x, y));
        });
        h.touchMoveSignal.add(this, [this](int s, double x, double y) {
            log.push_back("move " + std::to_string(s) + " " + position(x, y));
        });
        h.touchEndSignal.add(this, [this](int s, double x, double y) {
            log.push_back("end " + std::to_string(s) + " " + position(x, y));
        });
    }

    // std::exchange returns the log and leaves it empty, so each call gives what was heard since
    // the last one. That includes lines from inject calls made before it.
    std::vector<std::string> pump() {
        host->pumpEvents();
        return std::exchange(log, {});
    }

    // SDL copies the event into its queue, so a local one will do. A result of 1 means queued; 0
    // would mean an event filter dropped it.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void pushKey(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        push(e);
    }
    // SDL gives finger positions as fractions of the window: 0.5, 0.5 is 400,250 on the 800 × 500
    // stage.
    static void pushFinger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    // which names the mouse; SDL_TOUCH_MOUSEID there marks a press that SDL made from a touch.
    static void pushButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void pushMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    static void pushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }

    std::unique_ptr<Host> host;
    std::vector<std::string> log;
};

TEST_F(HostTest, OpensAnOpenGlEsWindowOfTheGivenSize) {
    EXPECT_EQ(host->drawableSize().width, 800);
    EXPECT_EQ(host->drawableSize().height, 500);
    EXPECT_EQ(SDL_GL_GetCurrentContext() != nullptr, true);
    int profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_ES);
    EXPECT_EQ(host->frameRate(), 30);
}

TEST_F(HostTest, KeysArriveAsEngineCodes) {
    pushKey(SDLK_q, true);
    pushKey(SDLK_q, true, true);
    pushKey(SDLK_F13, true);  // no engine code: dropped
    pushKey(SDLK_q, false);
    pushKey(SDLK_KP_3, true);
    // Letters arrive as the code of their capital, so q is 81, and keypad 3 is 99. The
    // auto-repeated press comes through as a second keydown.
    EXPECT_THAT(pump(), ElementsAre("keydown 81", "keydown 81", "keyup 81", "keydown 99"));
}

TEST_F(HostTest, PhoneKeysAndEscapeAsBack) {
    pushKey(SDLK_AC_BACK, true);
    pushKey(SDLK_MENU, true);
    pushKey(SDLK_AC_SEARCH, true);
    pushKey(SDLK_AC_HOME, true);
    // Escape gives its ordinary key event first and then back. The repeat below sends only another
    // keydown.
    pushKey(SDLK_ESCAPE, true);
    pushKey(SDLK_ESCAPE, true, true);  // auto-repeat must not press back again
    pushKey(SDLK_ESCAPE, false);
    EXPECT_THAT(pump(), ElementsAre("phone back", "phone menu", "phone search", "phone home", "keydown 27",
                                    "phone back", "keydown 27", "keyup 27"));
}

TEST(HostOptionsTest, EscapeNeedNotBeBack) {
    const auto host = support::headlessHost({.escapeIsBack = false});
    int phoneKeys = 0;
    host->phoneKeySignal.add(&phoneKeys, [&](PhoneKey) { ++phoneKeys; });
    // With the option off, this adds nothing to the count; the injected back key after it accounts
    // for the 1. No pump is needed, as inject calls signal at once.
    host->injectKeyDown(27);
    host->injectPhoneKey(PhoneKey::Back);
    EXPECT_EQ(phoneKeys, 1);
}

TEST_F(HostTest, FingersMapToTheLowestFreeSlotInStagePixels) {
    const SDL_TouchID device = 3;
    // An id near the top of the signed 64-bit range cannot serve as a slot number, so fingers have
    // to be mapped to slots.
    const SDL_FingerID huge = 0x7fff'ffff'ffff'fff0;
    pushFinger(SDL_FINGERDOWN, device, huge, 0.5f, 0.5f);
    pushFinger(SDL_FINGERDOWN, device, 17, 0.25f, 0.1f);
    pushFinger(SDL_FINGERMOTION, device, huge, 0.75f, 0.5f);
    pushFinger(SDL_FINGERUP, device, huge, 0.75f, 0.5f);
    pushFinger(SDL_FINGERDOWN, device, 99, 0.0f, 1.0f);  // takes the slot just freed
    EXPECT_THAT(pump(), ElementsAre("begin 0 400,250", "begin 1 200,50", "move 0 600,250", "end 0 600,250",
                                    "begin 0 0,500"));
}

TEST_F(HostTest, The33rdFingerIsDroppedFromTouchToRelease) {
    // Fills every slot: finger 500 + i takes slot i. The log is then cleared, so that the checks
    // see only what follows.
    for (int i = 0; i < Host::touchSlots; ++i) pushFinger(SDL_FINGERDOWN, 1, 500 + i, 0, 0);
    host->pumpEvents();
    log.clear();
    pushFinger(SDL_FINGERDOWN, 1, 9000, 0.5f, 0.5f);
    pushFinger(SDL_FINGERMOTION, 1, 9000, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, 1, 9000, 0.5f, 0.5f);
    EXPECT_THAT(pump(), IsEmpty());
    // Finger 520 sits in slot 20, so its release makes that the lowest free slot, and the next
    // finger gets it.
    pushFinger(SDL_FINGERUP, 1, 520, 0, 0);
    pushFinger(SDL_FINGERDOWN, 1, 9001, 0, 0);
    EXPECT_THAT(pump(), ElementsAre("end 20 0,0", "begin 20 0,0"));
}

TEST_F(HostTest, TheMainMouseButtonIsTouchSlotZero) {
    // With no button down, motion updates the mouse position but starts no touch and logs nothing.
    pushMotion(10, 20);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
    pushMotion(110, 60);
    // Right and middle presses give mouse signals only, with no touch begin or end of their own.
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 110, 60);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 110, 60);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 110, 60);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 70);
    // The main button is up by now, so this motion logs no move though the middle button is still
    // held. It does set the position checked below.
    pushMotion(130, 80);
    EXPECT_THAT(pump(), ElementsAre("mousedown main", "begin 0 100,50", "move 0 110,60", "mousedown right",
                                    "mouseup right", "mousedown middle", "mouseup main", "end 0 120,70"));
    EXPECT_EQ(host->mouseX(), 130);
    EXPECT_EQ(host->mouseY(), 80);
}

TEST_F(HostTest, TouchesAreNotCountedTwice) {
    // SDL reports a real touch's first finger as the main button too: that press is the
    // button only. Touches SDL makes from the mouse never count.
    pushFinger(SDL_FINGERDOWN, 4, 1, 0.5f, 0.5f);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 250, SDL_TOUCH_MOUSEID);
    pushMotion(410, 250, SDL_TOUCH_MOUSEID);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 410, 250, SDL_TOUCH_MOUSEID);
    pushFinger(SDL_FINGERUP, 4, 1, 0.5f, 0.5f);
    // This finger event carries the id SDL gives to touches made from the mouse, so it is dropped.
    pushFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.1f);
    EXPECT_THAT(pump(), ElementsAre("begin 0 400,250", "mousedown main", "mouseup main", "end 0 400,250"));
    // The motion made from the touch logged no move, yet it still updated the mouse position.
    EXPECT_EQ(host->mouseX(), 410);
}

TEST_F(HostTest, InjectedInputTakesThePlatformsPath) {
    // Slot 0 stands for the main mouse button: mousedown comes before its begin and mouseup before
    // its end. Slot 3 gives touch lines only.
    host->injectTouchDown(0, 280, 100);
    host->injectTouchMove(0, 290, 110);
    host->injectTouchDown(3, 10, 20);
    host->injectTouchMove(3, 15, 25);
    // A release takes no position, so the end line repeats the last one, 15,25.
    host->injectTouchUp(3);
    host->injectTouchUp(0);
    host->injectTouchDown(32, 1, 1);  // no such slot
    host->injectKeyDown(53);
    host->injectKeyUp(53);
    host->injectPhoneKey(PhoneKey::Menu);
    EXPECT_THAT(pump(), ElementsAre("mousedown main", "begin 0 280,100", "move 0 290,110", "begin 3 10,20",
                                    "move 3 15,25", "end 3 15,25", "mouseup main", "end 0 290,110",
                                    "keydown 53", "keyup 53", "phone menu"));
    // Slot 3 was at 15,25 in between, but the mouse position follows slot 0.
    EXPECT_EQ(host->mouseX(), 290);
    // A key code out of range throws, unlike the touch slot out of range above, which is ignored.
    EXPECT_THROW(host->injectKeyDown(300), std::invalid_argument);
}

TEST_F(HostTest, FocusAndMinimiseActivateAndDeactivateOnce) {
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);  // already active
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // The lost focus has already deactivated the host, so minimising adds no second line.
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    // Restoring and regaining focus both suggest activation, but together they give a single
    // activate.
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_THAT(pump(), ElementsAre("deactivate", "activate"));
    EXPECT_TRUE(host->active());
}

TEST_F(HostTest, RunFramesDispatchesThatManyFramesWithEventsBeforeEach) {
    int frames = 0;
    host->frameSignal.add(&frames, [&] {
        ++frames;
        log.push_back("frame");
    });
    // This key is heard at once, while the pushed one waits for runFrames() to pump before the
    // first frame. That is why 65 comes before 66.
    host->injectKeyDown(65);
    pushKey(SDLK_b, true);
    EXPECT_EQ(host->runFrames(3), 3);
    EXPECT_EQ(frames, 3);
    EXPECT_THAT(log, ElementsAre("keydown 65", "keydown 66", "frame", "frame", "frame"));
}

TEST_F(HostTest, AnErrorInAListenerIsReportedAndTheNextFrameRuns) {
    int frames = 0;
    host->frameSignal.add(&frames, [&] {
        // Thrown from the first frame only; that frame still counts, so runFrames(2) returns 2.
        if (++frames == 1) throw std::runtime_error("scene \"x\" names no class");
    });
    // An int is not a std::exception and carries no message, so it is reported as an unknown
    // exception.
    host->keyDownSignal.add(&frames, [](std::uint32_t) { throw 42; });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(host->runFrames(2), 2);
    host->injectKeyDown(65);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "error: scene \"x\" names no class\nerror: unknown exception\n");
    EXPECT_EQ(frames, 2);
}

TEST_F(HostTest, ClosingTheWindowSendsExitingOnceAndEndsTheLoop) {
    int frames = 0;
    host->frameSignal.add(&frames, [&] { ++frames; });
    EXPECT_EQ(host->runFrames(2), 2);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // The second quit event must not send exiting again.
    push(quit);
    // Events are pumped before a frame is run, so the quit is seen first and none of the 5 frames
    // happens.
    EXPECT_EQ(host->runFrames(5), 0);
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(log, ElementsAre("exiting"));
    EXPECT_TRUE(host->quitRequested());
}

TEST_F(HostTest, RunPacesFramesUntilQuit) {
    host->setFrameRate(1000);
    int frames = 0;
    host->frameSignal.add(&frames, [&] {
        // run() returns only once quitting is asked for, so this listener is what ends the test.
        // Quitting inside frame 3 lets it finish and starts no fourth.
        if (++frames == 3) host->quit();
    });
    host->run();
    EXPECT_EQ(frames, 3);
    EXPECT_THAT(log, IsEmpty()) << "quit is not the exiting event";
    EXPECT_THROW(host->setFrameRate(0), std::invalid_argument);
}

TEST_F(HostTest, AnEventWakesTheLoopAtABackgroundFrameRate) {
    // After the first frame the next one is 1000 s away, so a second frame can only come
    // from the activation below raising the rate again.
    int frames = 0;
    host->frameSignal.add(&frames, [&] {
        // One link of a chain: frame 1 lowers the rate and queues a focus loss, the deactivation
        // queues a focus gain, the activation restores 30 frames a second, and frame 2 quits.
        if (++frames == 1) {
            host->setFrameRate(0.001);
            pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        }
        if (frames == 2) host->quit();
    });
    // Pushed from inside a listener, so the host has to notice an event queued while it is
    // handling another.
    host->deactivateSignal.add(&frames, [&] { pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED); });
    host->activateSignal.add(&frames, [&] { host->setFrameRate(30); });
    host->run();
    EXPECT_EQ(frames, 2);
}

}  // namespace
}  // namespace platform::host
