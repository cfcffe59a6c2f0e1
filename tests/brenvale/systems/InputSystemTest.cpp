/*
 * Checks how host input ends up in the InputHandler record that the tests read through in().
 * Events enter either through the SDL queue, where they wait for pumpEvents, or straight through
 * the host's inject calls and signals, which act at once. Ticks of the engine then advance the
 * counters of held keys and buttons. The fixture's tests share one host, so each of them has to
 * hand it back without fingers down, listeners or a changed frame rate.
 */
#include "brenvale/systems/InputSystem.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/TickProvider.h"
#include "platform/ecs/Engine.h"
#include "platform/host/Host.h"
#include "platform/reflect/Record.h"
#include "support/CaseNames.h"
#include "support/HeadlessHost.h"
#include "support/RunState.h"
#include "support/TempFolder.h"

namespace brenvale::systems {
namespace {

using components::InputHandler;
using platform::host::Host;
using platform::host::PhoneKey;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// SDL copies the event into its queue, so the address of a parameter is enough. A result of 1
// means queued, 0 means filtered out and a negative value means an error. A failed assertion
// leaves only this helper, and the test itself runs on.
void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Only queues the event: the record changes at the next pumpEvents. The repeat flag is how SDL
// marks the presses it makes up while a key is held.
void pushKey(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    push(e);
}

// Positions are fractions of the window, as in SDL's touch events: 0.5 across 800 pixels is 400.
// All fingers share one touch device, so the finger id alone tells them apart.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
}

// Unlike fingers, mouse buttons carry their position in pixels.
void pushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    push(e);
}

// One host for every input test: the window system does not take kindly to a window per test.
Host& sharedHost() {
    // Created at the first call and kept until the program ends, so whatever a test changes on the
    // host is still there for the next one.
    static const std::unique_ptr<Host> host = support::headlessHost();
    return *host;
}

// The input system in an engine, over a headless host of 800 by 500 stage pixels.
class InputSystemTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the other members of this fixture and destroyed
    // after them.
    support::RunStateScope runState_;

    void SetUp() override {
        host = &sharedHost();
        config = std::make_shared<utils::GameConfig>(800, 500, nullptr, saves.path() / "saves.db");
        BrenApp::config = config;  // the render size is read from the application's configuration
        system = std::make_shared<InputSystem>(host, config);
        // Joining the engine brings the input entity with it, so in() can be used from here on.
        engine.addSystem(system, 1);
    }
    void TearDown() override {
        // The system leaves before the fingers are lifted, so those releases no longer reach its
        // record. The check skips a system that is in no engine.
        if (system->engine()) engine.removeSystem(system);
        // Lift every finger a test left on the screen, so that the next one starts untouched.
        for (int slot = 0; slot < Host::touchSlots; ++slot) host->injectTouchUp(slot);
        // Drains events the test queued but never pumped; otherwise the next test would receive
        // them.
        host->pumpEvents();
    }

    // Needs the system in an engine with at least one input entity: nodes is null after the
    // system's removal and empty when no entity has a record.
    InputHandler& in() { return *system->nodes->head()->inputHandler; }
    // One round is one engine update of a fixed length, so tick(3) adds 3 to the counter of a held
    // key.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) engine.update(BrenApp::timeStep);
    }

    support::TempFolder saves;
    // Not owned: this points at the shared host, which outlives the fixture.
    Host* host = nullptr;
    std::shared_ptr<utils::GameConfig> config;
    platform::ecs::Engine engine;
    std::shared_ptr<InputSystem> system;
};

TEST_F(InputSystemTest, TheInputEntityStartsWithEverythingUp) {
    ASSERT_EQ(engine.numEntities(), 1u);
    const auto entity = engine.firstEntity();
    EXPECT_EQ(entity->numComponents(), 2u);
    const auto props = entity->get<components::EditorProperties>();
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->id, "");
    EXPECT_FALSE(props->bLocked);
    const InputHandler& r = in();
    // A key that is up reads -1, because 0 already means down but not yet ticked. The assertion
    // stops at the first wrong key instead of reporting each one.
    for (const int32_t key : r.keys) ASSERT_EQ(key, -1);
    for (const auto& touch : r.mobileTouches) {
        ASSERT_FALSE(touch.active);
        ASSERT_EQ(touch.x, 0);
    }
    // NaN marks a button that has not been pressed yet, as distinct from the 0 it shows after a
    // release.
    EXPECT_TRUE(std::isnan(r.mouseDownTimer));
    EXPECT_TRUE(std::isnan(r.rightMouseDownTimer));
    EXPECT_TRUE(std::isnan(r.middleMouseDownTimer));
    EXPECT_FALSE(r.mouseIsDown);
    EXPECT_EQ(InputSystem::mobileTouchesNum, 32);
}

TEST_F(InputSystemTest, KeyHeldCountsFramesAndIgnoresAutoRepeat) {
    std::vector<std::string> log;
    in().keyDownSignal.add(this, [&](uint32_t c) { log.push_back("down " + std::to_string(c)); });
    in().keyUpSignal.add(this, [&](uint32_t c) { log.push_back("up " + std::to_string(c)); });
    pushKey(SDLK_a, true);
    host->pumpEvents();
    // SDL's code for this key is 97, the small letter, but the record counts it under 65, the
    // capital. The first sample is taken before any tick and so reads 0.
    std::vector<int32_t> counts{in().keys[65]};
    for (int i = 0; i < 3; ++i) {
        tick();
        counts.push_back(in().keys[65]);
    }
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3));
    // The repeated press must neither restart the count at 0 nor signal a second "down"; the log
    // at the end shows one.
    pushKey(SDLK_a, true, true);
    host->pumpEvents();
    EXPECT_EQ(in().keys[65], 3);
    pushKey(SDLK_a, false);
    host->pumpEvents();
    EXPECT_EQ(in().keys[65], -1);
    // One more tick shows that a released key rests at -1 and does not count up to 0.
    tick();
    EXPECT_EQ(in().keys[65], -1);
    EXPECT_THAT(log, ElementsAre("down 65", "up 65"));
}

// Both events are handled in one pump, so the counter goes from -1 to 0 and back before a tick can
// see it. Code that polls the counter misses such a tap, while a listener on the signals gets both
// halves.
TEST_F(InputSystemTest, PressAndReleaseWithinOneFrameIsMissedByTheCounter) {
    std::vector<std::string> log;
    in().keyDownSignal.add(this, [&](uint32_t c) { log.push_back("down " + std::to_string(c)); });
    in().keyUpSignal.add(this, [&](uint32_t c) { log.push_back("up " + std::to_string(c)); });
    pushKey(SDLK_SPACE, true);
    pushKey(SDLK_SPACE, false);
    host->pumpEvents();
    tick();
    EXPECT_EQ(in().keys[32], -1);
    EXPECT_THAT(log, ElementsAre("down 32", "up 32"));
}

struct KeyCase {
    SDL_Keycode sdl;
    uint32_t code;
};

class InputKeyCodeTest : public InputSystemTest, public ::testing::WithParamInterface<KeyCase> {};

// Looks at each counter and not only the expected one, so a key that lands on a wrong or a second
// code fails too. For the left shift, keys[16] must be 0 and the rest -1.
TEST_P(InputKeyCodeTest, PlatformKeysCountUnderTheEngineCodes) {
    pushKey(GetParam().sdl, true);
    host->pumpEvents();
    for (uint32_t code = 0; code < InputHandler::numKeys; ++code)
        ASSERT_EQ(in().keys[code], code == GetParam().code ? 0 : -1) << code;
}

// Letters arrive from SDL as small letters and count under their capitals, so q (113) becomes 81.
// Digits keep their value, while arrows, shift, keypad and delete need a mapping of their own.
INSTANTIATE_TEST_SUITE_P(Keys, InputKeyCodeTest,
                         ::testing::Values(KeyCase{SDLK_1, 49}, KeyCase{SDLK_5, 53}, KeyCase{SDLK_q, 81},
                                           KeyCase{SDLK_w, 87}, KeyCase{SDLK_e, 69}, KeyCase{SDLK_r, 82},
                                           KeyCase{SDLK_a, 65}, KeyCase{SDLK_z, 90}, KeyCase{SDLK_LSHIFT, 16},
                                           KeyCase{SDLK_LEFT, 37}, KeyCase{SDLK_UP, 38},
                                           KeyCase{SDLK_RIGHT, 39}, KeyCase{SDLK_DOWN, 40},
                                           KeyCase{SDLK_KP_0, 96}, KeyCase{SDLK_DELETE, 46}));

// Code 300 has no counter, so its press is dropped before the signal, yet its release is passed
// on. Code 70 shows that a release needs no earlier press. Listeners therefore cannot count on the
// two coming in pairs.
TEST_F(InputSystemTest, CodeBeyondTheCountersOnlySignalsItsRelease) {
    std::vector<std::string> log;
    in().keyDownSignal.add(this, [&](uint32_t c) { log.push_back("down " + std::to_string(c)); });
    in().keyUpSignal.add(this, [&](uint32_t c) { log.push_back("up " + std::to_string(c)); });
    host->keyDownSignal.dispatch(300);
    host->keyUpSignal.dispatch(300);
    host->keyUpSignal.dispatch(70);  // a key that was never down
    EXPECT_THAT(log, ElementsAre("up 300", "up 70"));
}

TEST_F(InputSystemTest, MainButtonTimerIsUnsetUntilTheFirstPress) {
    // NaN compares false with every number, so code that asks whether the timer is 0, below 2 or
    // above 2 takes none of these branches before the first press.
    const double t = in().mouseDownTimer;
    EXPECT_FALSE(t == 0);
    EXPECT_FALSE(t < 2);
    EXPECT_FALSE(t > 2);
    // Ticks leave the timer unset: counting starts with a press and not with time.
    tick(3);
    EXPECT_TRUE(std::isnan(in().mouseDownTimer));

    std::vector<double> seenAtPress;
    in().mouseDownSignal.add(this, [&] { seenAtPress.push_back(in().mouseDownTimer); });
    host->injectTouchDown(0, 10, 10);
    EXPECT_TRUE(in().mouseIsDown);
    EXPECT_EQ(in().mouseDownTimer, 0);
    // The press set the timer to 0, and two ticks with the button held bring it to 2.
    tick(2);
    EXPECT_EQ(in().mouseDownTimer, 2);
    int ups = 0;
    in().mouseUpSignal.add(this, [&] { ++ups; });
    host->injectTouchUp(0);
    EXPECT_FALSE(in().mouseIsDown);
    // The release sets the timer back to 0, not to NaN, and the three ticks that follow leave it
    // there because the button is up.
    EXPECT_EQ(in().mouseDownTimer, 0);
    tick(3);
    EXPECT_EQ(in().mouseDownTimer, 0);
    EXPECT_EQ(ups, 1);
    ASSERT_EQ(seenAtPress.size(), 1u);
    EXPECT_TRUE(std::isnan(seenAtPress[0]));  // listeners see the timer before the press
}

TEST_F(InputSystemTest, RightAndMiddleButtonsCountWithoutSignals) {
    // One counter serves both signals, so a final 0 proves that neither a press nor a release was
    // announced.
    int mainSignals = 0;
    in().mouseDownSignal.add(this, [&] { ++mainSignals; });
    in().mouseUpSignal.add(this, [&] { ++mainSignals; });
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 5);
    host->pumpEvents();
    tick();
    EXPECT_TRUE(in().rightMouseIsDown);
    EXPECT_EQ(in().rightMouseDownTimer, 1);
    EXPECT_TRUE(in().middleMouseIsDown);
    EXPECT_EQ(in().middleMouseDownTimer, 1);
    // Only the right button is let go. After the second tick its timer is 0, while the middle one,
    // still held, has reached 2.
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 5);
    host->pumpEvents();
    tick();
    EXPECT_FALSE(in().rightMouseIsDown);
    EXPECT_EQ(in().rightMouseDownTimer, 0);
    EXPECT_EQ(in().middleMouseDownTimer, 2);
    EXPECT_FALSE(in().mouseIsDown);
    EXPECT_TRUE(std::isnan(in().mouseDownTimer));
    EXPECT_EQ(mainSignals, 0);
    // The other buttons do not pose as a finger either: slot 0 belongs to the main button.
    EXPECT_FALSE(in().mobileTouches[0].active);
}

TEST_F(InputSystemTest, MainMouseButtonIsTouchSlotZero) {
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
    host->pumpEvents();
    // A reference into the record, so the checks below see later events without fetching the slot
    // again.
    const auto& touch = in().mobileTouches[0];
    EXPECT_TRUE(touch.active);
    EXPECT_EQ(touch.x, 100);
    EXPECT_EQ(touch.y, 50);
    EXPECT_TRUE(in().mouseIsDown);
    // Mouse and finger share the slot, so an injected move of finger 0 carries on the press that
    // came from the mouse button.
    host->injectTouchMove(0, 300, 200);
    EXPECT_EQ(touch.x, 300);
    EXPECT_TRUE(touch.active);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 310, 210);
    host->pumpEvents();
    EXPECT_FALSE(touch.active);
    EXPECT_EQ(touch.x, 300);  // the slot keeps where the finger moved last
    EXPECT_FALSE(in().mouseIsDown);
}

TEST_F(InputSystemTest, FingersWithLargeIdsFillTheLowestFreeSlots) {
    // Close to the top of the signed 64-bit range. Cut to 32 bits it would become -16, so the id
    // can serve neither as an int nor as a slot index.
    const SDL_FingerID huge = 0x7fff'ffff'ffff'fff0;
    pushFinger(SDL_FINGERDOWN, huge, 0.5f, 0.5f);
    pushFinger(SDL_FINGERDOWN, 123456789, 0.25f, 0.125f);
    host->pumpEvents();
    const auto& t = in().mobileTouches;
    EXPECT_TRUE(t[0].active);
    // 0.5 of 800 is 400 and 0.5 of 500 is 250. For the second finger 0.125 of 500 gives 62.5, so
    // fractions of a pixel must survive.
    EXPECT_EQ(t[0].x, 400);
    EXPECT_EQ(t[0].y, 250);
    EXPECT_TRUE(t[1].active);
    EXPECT_EQ(t[1].x, 200);
    EXPECT_EQ(t[1].y, 62.5);
    EXPECT_FALSE(t[2].active);
    // The last move puts the finger at 0.75 of 800, which is 600, and the slot keeps that after
    // the release. The finger in slot 1 stays where it is and does not move up into the free slot.
    pushFinger(SDL_FINGERMOTION, huge, 0.75f, 0.5f);
    pushFinger(SDL_FINGERUP, huge, 0.75f, 0.5f);
    host->pumpEvents();
    EXPECT_FALSE(t[0].active);
    EXPECT_EQ(t[0].x, 600);
    EXPECT_TRUE(t[1].active);
}

// The record has slots 0 to 31, so 32 is the first index past its end and -1 the first before it.
// Beginning and ending a touch both need the range check, or they would write outside the array.
TEST_F(InputSystemTest, TouchSlotsBeyondTheRecordAreIgnored) {
    host->touchBeginSignal.dispatch(32, 10, 10);
    host->touchBeginSignal.dispatch(-1, 10, 10);
    host->touchEndSignal.dispatch(40, 10, 10);
    for (const auto& touch : in().mobileTouches) EXPECT_FALSE(touch.active);
}

// Input and expected output of one conversion. The render position is the stage position less the
// offset, divided by the scale; the world position adds the camera to that. The offset applies to
// x alone.
struct PointerCase : support::NamedCase {
    double viewScale;
    double stageOffsetX;
    double cameraX, cameraY;
    double stageX, stageY;
    double mouseX, mouseY, worldX, worldY;
};

class InputPointerTest : public InputSystemTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(InputPointerTest, StagePositionsBecomeRenderAndWorldCoordinates) {
    const PointerCase& c = GetParam();
    // Set after the system was built, so the system has to read scale and offset when it uses them
    // and not keep copies from its construction.
    config->viewScale = c.viewScale;
    config->stageOffsetX = c.stageOffsetX;
    auto camera = std::make_shared<platform::ecs::Entity>();
    auto transform = std::make_shared<components::Transform>();
    transform->x = c.cameraX;
    transform->y = c.cameraY;
    camera->add(transform);
    camera->add(std::make_shared<components::Viewport>());
    engine.addEntity(camera);
    // Slot 3 is pressed, while slot 0 only moves, as a mouse does with no button down. Both must
    // give the same converted position.
    host->injectTouchDown(3, c.stageX, c.stageY);
    host->injectTouchMove(0, c.stageX, c.stageY);
    tick();
    EXPECT_DOUBLE_EQ(in().mobileTouches[3].x, c.mouseX);
    EXPECT_DOUBLE_EQ(in().mobileTouches[3].y, c.mouseY);
    EXPECT_DOUBLE_EQ(in().mouseX, c.mouseX);
    EXPECT_DOUBLE_EQ(in().mouseY, c.mouseY);
    EXPECT_DOUBLE_EQ(in().mouseWorldX, c.worldX);
    EXPECT_DOUBLE_EQ(in().mouseWorldY, c.worldY);
}

// In the first row (280 - 80) / 2 is 100. In the second, 200 / 2 is 100 and a camera at 40 makes
// it 140 in the world. Left of the picture (20 - 80) / 2 is -30: the result is not clamped to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputPointerTest,
    ::testing::Values(PointerCase{"scaledAndOffset", 2, 80, 0, 0, 280, 100, 100, 50, 100, 50},
                      PointerCase{"scaledWithCamera", 2, 0, 40, 0, 200, 100, 100, 50, 140, 50},
                      PointerCase{"unscaled", 1, 0, -10, 25, 30, 40, 30, 40, 20, 65},
                      // In the black bar left of the picture.
                      PointerCase{"leftOfThePicture", 2, 80, 0, 0, 20, 0, -30, 0, -30, 0},
                      // No scale above 0 to divide by: stage pixels are render units.
                      PointerCase{"noScale", 0, 0, 0, 0, 30, 40, 30, 40, 30, 40}),
    support::caseName);

// A missing camera counts as one at the origin, so the world position still follows the pointer.
TEST_F(InputSystemTest, WithoutCameraWorldIsRenderCoordinates) {
    host->injectTouchMove(0, 123, 45);
    tick();
    EXPECT_EQ(in().mouseWorldX, 123);
    EXPECT_EQ(in().mouseWorldY, 45);
}

struct OutsideCase {
    double x, y;
    bool outside;
};

class InputOutsideTest : public InputSystemTest, public ::testing::WithParamInterface<OutsideCase> {};

// A 1600 by 1000 stage showing the 800 by 500 render area at scale 2.
TEST_P(InputOutsideTest, StagePixelsAreComparedWithTheRenderSizeUnscaled) {
    config->viewScale = 2;
    host->injectTouchMove(0, GetParam().x, GetParam().y);
    tick();
    EXPECT_EQ(in().mouseIsOutside, GetParam().outside);
}

// The edges belong to the inside: 0 and 800 by 500 pass, while -1, 801 and 501 do not. The row
// with 1000 shows that no scale is applied, since halved it would be 500 and inside.
INSTANTIATE_TEST_SUITE_P(Cases, InputOutsideTest,
                         ::testing::Values(OutsideCase{1000, 300, true}, OutsideCase{800, 500, false},
                                           OutsideCase{0, 0, false}, OutsideCase{801, 10, true},
                                           OutsideCase{10, 501, true}, OutsideCase{-1, 10, true},
                                           OutsideCase{10, -1, true}));

// One list collects what both keys signal, so a single entry proves that Home sent nothing.
TEST_F(InputSystemTest, HomeDoesNothingAndSearchIsSignalled) {
    std::vector<uint32_t> searches;
    in().mobileKeyDownSignal.add(this, [&](uint32_t c) { searches.push_back(c); });
    host->injectPhoneKey(PhoneKey::Home);
    host->injectPhoneKey(PhoneKey::Search);
    EXPECT_THAT(searches, ElementsAre(InputSystem::searchKeyCode));
    EXPECT_FALSE(host->quitRequested());
}

TEST(InputSystemBackKeyTest, BackQuitsAtOnce) {
    // Its own host: a host that was asked to quit stays so.
    const auto host = support::headlessHost();
    platform::ecs::Engine engine;
    // Back needs no configuration, so null will do as long as the engine is not ticked.
    engine.addSystem(std::make_shared<InputSystem>(host.get(), nullptr), 1);
    host->injectPhoneKey(PhoneKey::Back);
    EXPECT_TRUE(host->quitRequested());
    // The system listens to the host through a plain pointer, so it is taken out while the host
    // still exists.
    engine.removeAllSystems();
}

TEST_F(InputSystemTest, MenuKeyStopsTheTickAsGoingToTheBackgroundDoes) {
    {
        BrenApp app(*host);
        app.reinitMobileHandlers();  // loading is over: the keys are the input system's
        // The provider is started first, so that finding it stopped afterwards is the work of the
        // menu key.
        BrenApp::tickProvider = std::make_shared<utils::TickProvider>();
        BrenApp::tickProvider->start();
        host->injectPhoneKey(PhoneKey::Menu);
        EXPECT_FALSE(BrenApp::tickProvider->isRunning());
        EXPECT_LT(host->frameRate(), 1);
        EXPECT_FALSE(host->quitRequested());
    }
    // The host is shared, and a rate below one frame per second would stay with it for the tests
    // that follow.
    host->setFrameRate(30);
}

TEST_F(InputSystemTest, EveryoneUsesTheFirstRecord) {
    auto second = std::make_shared<platform::ecs::Entity>();
    const auto secondRecord = std::make_shared<InputHandler>();
    second->add(secondRecord);
    engine.addEntity(second);
    // Injected keys already carry the engine's code, so 81 is used as it stands.
    host->injectKeyDown(81);
    EXPECT_EQ(in().keys[81], 0);
    EXPECT_EQ(secondRecord->keys[81], -1);
    tick();
    EXPECT_EQ(in().keys[81], 1);
    EXPECT_EQ(secondRecord->keys[81], -1);
    // Any departure detaches the listeners, until another input entity arrives.
    engine.removeEntity(second);
    host->injectKeyDown(87);
    EXPECT_EQ(in().keys[87], -1);
    engine.addEntity(second);
    // The second entity's arrival brings the listeners back, but the press still goes to the first
    // record.
    host->injectKeyDown(87);
    EXPECT_EQ(in().keys[87], 0);
}

TEST_F(InputSystemTest, WithoutRecordInputIsDropped) {
    // This takes the system's own input entity away too, so in() must not be called from here on.
    // The test passes if each kind of input gets through without a record to write to.
    engine.removeAllEntities();
    host->injectKeyDown(65);
    host->injectTouchDown(0, 1, 1);
    host->injectPhoneKey(PhoneKey::Search);
    tick();
    EXPECT_TRUE(system->nodes->empty());
}

TEST_F(InputSystemTest, RemovalDetachesFromTheHostAndANewSystemStartsFresh) {
    host->injectKeyDown(65);
    host->injectTouchDown(2, 5, 5);
    // Fetched before the removal, because in() goes through nodes, which is null afterwards.
    InputHandler& old = in();
    std::vector<uint32_t> searches;
    old.mobileKeyDownSignal.add(this, [&](uint32_t c) { searches.push_back(c); });
    engine.removeSystem(system);
    EXPECT_EQ(system->nodes, nullptr);
    EXPECT_EQ(host->keyDownSignal.numListeners(), 0u);
    EXPECT_EQ(host->touchBeginSignal.numListeners(), 0u);
    EXPECT_EQ(host->phoneKeySignal.numListeners(), 0u);
    host->injectPhoneKey(PhoneKey::Search);
    EXPECT_THAT(searches, IsEmpty());

    // The first record wins, so the old one, with key 65 and finger 2 still down, has to go before
    // the new system arrives.
    engine.removeAllEntities();
    // Stored in the fixture's member, so that TearDown removes this system and not the old one.
    system = std::make_shared<InputSystem>(host, config);
    engine.addSystem(system, 1);
    EXPECT_EQ(in().keys[65], -1);
    EXPECT_FALSE(in().mobileTouches[2].active);
    // A key held across the change still signals its release.
    std::vector<uint32_t> ups;
    in().keyUpSignal.add(this, [&](uint32_t c) { ups.push_back(c); });
    host->injectKeyUp(65);
    EXPECT_THAT(ups, ElementsAre(65u));
}

}  // namespace
}  // namespace brenvale::systems
