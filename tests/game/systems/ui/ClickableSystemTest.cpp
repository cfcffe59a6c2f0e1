/*
 * Checks how touches become presses on clickable sprites. Touches are injected into a headless
 * host, the input system turns them into a pointer on the next frame, and the clickable system,
 * added with a later priority, picks the topmost sprite under it and sends its down signal. Most
 * tests inject, run a frame, then read the log of signals or the static topMost(). The last two
 * tests call changeState and hitTest directly, without running a frame. The host is shared by the
 * whole suite, so a test must not leave a finger down.
 */
#include "game/systems/ui/ClickableSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/systems/InputSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "game/components/ui/Clickable.h"
#include "platform/ecs/Engine.h"
#include "platform/host/Host.h"
#include "support/HeadlessHost.h"

namespace game::systems::ui {
namespace {

using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::objects::RenderData;
using brenvale::systems::InputSystem;
using brenvale::systems::SystemPriorities;
using components::ui::Clickable;
using platform::ecs::Entity;
using EntityPtr = std::shared_ptr<Entity>;

// The host is created on the first call and kept until the program ends, so pointer state carries
// over from one test to the next unless it is undone.
platform::host::Host& sharedHost() {
    static const std::unique_ptr<platform::host::Host> host = support::headlessHost();
    return *host;
}

// A clickable whose drawable is w × h with its top-left corner at the transform.
EntityPtr clickable(const std::string& name, double x, double y, double w = 100, double h = 40,
                    int layer = 1) {
    auto e = std::make_shared<Entity>(name);
    auto t = std::make_shared<Transform>();
    t->x = x;
    t->y = y;
    e->add(t);
    auto sprite = std::make_shared<SpriteRenderer>();
    sprite->drawable = std::make_shared<RenderData>();
    // The rectangle starts at (0, 0), so with no offset and a scale of 1 the box covers x to x + w
    // and y to y + h.
    sprite->drawable->rect = {0, 0, w, h};
    sprite->layer->setValue(layer);
    e->add(sprite);
    e->add(std::make_shared<Clickable>());
    return e;
}

// The input system and the clickable system in an engine over a headless host, as a state
// change adds them; touches are injected into the host as the platform delivers them.
class ClickableSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = &sharedHost();
        engine.addSystem(std::make_shared<InputSystem>(host, nullptr), SystemPriorities::preUpdate);
        engine.addSystem(clicks, SystemPriorities::update);
    }
    void TearDown() override {
        // Lifts the finger a test may have left down. The events are pumped by hand because no
        // frame follows that would take them from the shared host.
        host->injectTouchUp(0);
        host->pumpEvents();
        engine.removeAllSystems();
        engine.removeAllEntities();
    }

    EntityPtr add(EntityPtr e) {
        engine.addEntity(e);
        // Remembered so that clear() can empty the scene between the cases of one test without
        // removing the systems.
        added.push_back(e);
        return e;
    }
    // Takes out what the test added; the input entity stays.
    void clear() {
        for (const auto& e : added) engine.removeEntity(e);
        added.clear();
        log.clear();
    }
    // Counts the down signals of the entity under its name.
    void listen(const EntityPtr& e) {
        // The entity's own address serves as the listener key, and the lambda writes to this
        // fixture's log.
        e->get<Clickable>()->downSignal.add(e.get(),
                                            [this](const EntityPtr& who) { log.push_back(who->name); });
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.update(brenvale::BrenApp::timeStep);
    }
    std::string topName() const {
        // The static result can be null when nothing lies under the pointer, hence the word none.
        const auto top = ClickableSystem::topMost();
        return top ? top->name : "none";
    }

    platform::host::Host* host = nullptr;
    platform::ecs::Engine engine;
    std::shared_ptr<ClickableSystem> clicks = std::make_shared<ClickableSystem>();
    std::vector<std::string> log;
    std::vector<EntityPtr> added;
};

TEST_F(ClickableSystemTest, APressSignalsTheClickableUnderThePointerOnceAndLeavesItOut) {
    const auto button = add(clickable("button", 100, 100));
    listen(button);
    host->injectTouchDown(0, 150, 120);
    // Five frames with the finger held must give a single signal, as a press counts on its first
    // frame.
    frame(5);
    EXPECT_EQ(log, std::vector<std::string>{"button"});
    EXPECT_EQ(button->get<Clickable>()->state, "out");
    host->injectTouchUp(0);
    // The release needs a frame of its own; otherwise the system would not see the pointer up
    // between the two presses.
    frame();
    host->injectTouchDown(0, 150, 120);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"button", "button"})) << "each press is signalled";
}

TEST_F(ClickableSystemTest, SlidingOntoAClickableDoesNotPressItButTopMostFollows) {
    const auto button = add(clickable("button", 100, 100));
    listen(button);
    host->injectTouchDown(0, 400, 400);
    frame();
    EXPECT_EQ(topName(), "none");
    // The finger is already down when it reaches the button, so this is no new press; topMost
    // still follows the pointer while it is down.
    host->injectTouchMove(0, 150, 120);
    frame();
    EXPECT_EQ(topName(), "button");
    EXPECT_TRUE(log.empty());
}

TEST_F(ClickableSystemTest, TopMostKeepsTheLastPressWhileThePointerIsUp) {
    add(clickable("button", 100, 100));
    host->injectTouchDown(0, 150, 120);
    frame();
    // Move and release are injected together, before the next frame. A frame between them would
    // see the finger down on the empty field, and topMost would become none.
    host->injectTouchMove(0, 400, 400);
    host->injectTouchUp(0);
    frame(3);
    EXPECT_EQ(topName(), "button");
}

TEST_F(ClickableSystemTest, BeforeTheFirstPressTopMostFollowsThePointer) {
    add(clickable("button", 100, 100));
    // A move without a touch down: the pointer has a position but no press has happened yet.
    host->injectTouchMove(0, 150, 120);
    frame();
    EXPECT_EQ(topName(), "button");
    host->injectTouchMove(0, 400, 400);
    frame();
    EXPECT_EQ(topName(), "none");
}

TEST_F(ClickableSystemTest, TheHighestLayerWinsAndOnEqualLayersTheLaterOne) {
    struct Case {
        int firstLayer, secondLayer;
        const char* pressed;
    };
    // The boxes overlap, covering (100, 100) to (200, 140) and (120, 110) to (220, 150), so the
    // press at (150, 120) lies in both and the layers decide.
    for (const Case c : {Case{5, 2, "first"}, Case{2, 5, "second"}, Case{3, 3, "second"}}) {
        clear();
        const auto first = add(clickable("first", 100, 100, 100, 40, c.firstLayer));
        const auto second = add(clickable("second", 120, 110, 100, 40, c.secondLayer));
        listen(first);
        listen(second);
        host->injectTouchDown(0, 150, 120);
        frame();
        EXPECT_EQ(topName(), c.pressed) << c.firstLayer << " under " << c.secondLayer;
        EXPECT_EQ(log, std::vector<std::string>{c.pressed}) << c.firstLayer << " under " << c.secondLayer;
        host->injectTouchUp(0);
        // Lets the release take effect, so that the next case begins with a new press and not a
        // held one.
        frame();
    }
}

TEST_F(ClickableSystemTest, OffAndTransitionTakeNoPressButStillCoverTheField) {
    for (const char* state : {"off", "transition"}) {
        clear();
        const auto button = add(clickable("button", 100, 100));
        // Set after the button was added, because entering the system resets the state to out.
        button->get<Clickable>()->state = state;
        listen(button);
        host->injectTouchDown(0, 150, 120);
        frame();
        EXPECT_TRUE(log.empty()) << state;
        // A disabled button is still reported as topmost, so it hides whatever lies beneath it.
        EXPECT_EQ(topName(), "button") << state;
        EXPECT_EQ(button->get<Clickable>()->state, state);
        host->injectTouchUp(0);
        frame();
    }
}

TEST_F(ClickableSystemTest, AStateSetByADownListenerStands) {
    const auto button = add(clickable("button", 100, 100));
    auto& c = *button->get<Clickable>();
    // An ordinary press leaves the state at out, so the system may not write that value after its
    // listeners have run, or it would undo this one. The reference stays valid because the test
    // holds the entity.
    c.downSignal.add(this, [&c](const EntityPtr&) { c.state = "transition"; });
    host->injectTouchDown(0, 150, 120);
    frame();
    EXPECT_EQ(c.state, "transition");
}

TEST_F(ClickableSystemTest, EnteringTheSystemResetsTheStateToOut) {
    const auto early = clickable("early", 0, 0);
    early->get<Clickable>()->state = "off";
    engine.addEntity(early);
    EXPECT_EQ(early->get<Clickable>()->state, "out");

    // Clickables already in the engine when the system is added are reset too.
    engine.removeSystem(clicks);
    early->get<Clickable>()->state = "transition";
    // A new system object takes over here in place of clicks; TearDown removes whichever systems
    // the engine holds.
    engine.addSystem(std::make_shared<ClickableSystem>(), SystemPriorities::update);
    EXPECT_EQ(early->get<Clickable>()->state, "out");
}

TEST_F(ClickableSystemTest, WhileInactiveNothingHappensAndTopMostStays) {
    const auto button = add(clickable("button", 100, 100));
    listen(button);
    host->injectTouchMove(0, 150, 120);
    frame();
    clicks->bActive = false;
    // The input system still runs, and this touch lies on empty ground. An active clickable system
    // would therefore set topMost to none.
    host->injectTouchDown(0, 400, 400);
    frame();
    EXPECT_EQ(topName(), "button");
    EXPECT_TRUE(log.empty());
}

TEST_F(ClickableSystemTest, ViewportSpaceSpritesAreHitByTheViewPointer) {
    auto camera = std::make_shared<Entity>("camera");
    auto cameraTransform = std::make_shared<Transform>();
    cameraTransform->x = 300;
    cameraTransform->y = 0;
    camera->add(cameraTransform);
    camera->add(std::make_shared<brenvale::components::Viewport>());
    // With the camera at x 300, the view point (150, 120) is the world point (450, 120).
    add(camera);
    const auto hud = add(clickable("hud", 100, 100));
    hud->get<SpriteRenderer>()->viewportSpace = true;
    const auto field = add(clickable("field", 400, 300));
    host->injectTouchMove(0, 150, 120);
    frame();
    // The world point (450, 120) lies in neither box, so the hit must come from comparing the view
    // point with the sprite in viewport space.
    EXPECT_EQ(topName(), "hud");
    host->injectTouchMove(0, 150, 320);  // the world point (450, 320)
    frame();
    EXPECT_EQ(topName(), "field");
}

// Here changeState is called on an entity that was never added to the engine, so each signal comes
// from the call itself.
TEST_F(ClickableSystemTest, ChangeStateSendsTheNamedSignalsOnlyFromUsableStates) {
    const auto e = clickable("button", 0, 0);
    auto& c = *e->get<Clickable>();
    std::vector<std::string> sent;
    c.downSignal.add(this, [&](const EntityPtr&) { sent.push_back("down"); });
    c.overSignal.add(this, [&](const EntityPtr&) { sent.push_back("over"); });
    c.outSignal.add(this, [&](const EntityPtr&) { sent.push_back("out"); });
    ClickableSystem::changeState(e, "out");  // already out
    ClickableSystem::changeState(e, "over");
    EXPECT_EQ(c.state, "over");
    ClickableSystem::changeState(e, "down");
    // A press sends down and settles at out at once, without sending out: the list below holds two
    // entries.
    EXPECT_EQ(c.state, "out");
    c.state = "off";
    ClickableSystem::changeState(e, "down");
    // The first call sends nothing because the state does not change, and the last because off
    // takes no press.
    EXPECT_EQ(sent, (std::vector<std::string>{"over", "down"}));
    ClickableSystem::changeState(std::make_shared<Entity>(), "down");  // no clickable: nothing
}

// The hit box, with the pointer at (px, py): a 100 × 40 drawable, offset (ox, oy), at (200, 200).
struct HitCase {
    const char* what;
    // With the defaults the box covers (200, 200) to (300, 240). A case names just the fields it
    // changes, in the order declared here.
    double px, py;
    double ox = 0, oy = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool hit;
};

// The fingertip cases fit neighbours 10 away on the diagonals: (195, 195) reaches (205, 205)
// inside, while (190, 250) reaches just the corner (200, 240), which does not count. For the
// scaled offset, -10 * 2 puts the left edge at 180, so a neighbour at 190 is inside. An unscaled
// offset would put the edge at 190 and miss.
TEST(ClickableHitTest, BoxesAreScaledTurnedAboutTheirCentreAndReachedByAFingertip) {
    // Turned about its centre (250, 220), the 100 × 40 box covers (230, 170) to (270, 270). So
    // (250, 265) is inside, though it lies below the unturned box, and (205, 220) falls outside.
    const double quarter = std::numbers::pi / 2;
    const HitCase cases[] = {
        {.what = "inside", .px = 250, .py = 220, .hit = true},
        {.what = "left of the box", .px = 185, .py = 220, .hit = false},
        {.what = "a diagonal neighbour inside", .px = 195, .py = 195, .hit = true},
        {.what = "on the edge, every neighbour on or outside", .px = 190, .py = 250, .hit = false},
        {.what = "offset moves the box", .px = 250, .py = 220, .ox = -200, .hit = false},
        {.what = "offset is scaled", .px = 180, .py = 220, .ox = -10, .scaleX = 2, .hit = true},
        {.what = "doubled", .px = 390, .py = 270, .scaleX = 2, .scaleY = 2, .hit = true},
        {.what = "negative scale is never hit", .px = 150, .py = 220, .scaleX = -1, .hit = false},
        {.what = "a quarter turn about the centre", .px = 250, .py = 265, .rotation = quarter, .hit = true},
        {.what = "outside once turned", .px = 205, .py = 220, .rotation = quarter, .hit = false},
        {.what = "transparent", .px = 250, .py = 220, .alpha = 0, .hit = false},
        {.what = "below zero alpha is transparent too", .px = 250, .py = 220, .alpha = -0.01, .hit = false},
        {.what = "hidden but opaque", .px = 250, .py = 220, .visible = false, .hit = true},
    };
    for (const auto& c : cases) {
        const auto e = clickable("c", 200, 200);
        auto& t = *e->get<Transform>();
        t.scale_x = c.scaleX;
        t.scale_y = c.scaleY;
        t.rotation = c.rotation;
        auto& sprite = *e->get<SpriteRenderer>();
        sprite.drawable->offset = {c.ox, c.oy};
        sprite.alpha = c.alpha;
        sprite.visible = c.visible;
        // The node is made by hand, so the hit test needs neither an engine nor an input system.
        const auto node = platform::ecs::NodeTraits<ClickableSystem::Node>::make(e);
        EXPECT_EQ(ClickableSystem::hitTest(*node, c.px, c.py), c.hit) << c.what;
    }
    const auto bare = clickable("bare", 200, 200);
    // A sprite without a drawable has no rectangle to test, so the same point that hits in the
    // first case must miss here.
    bare->get<SpriteRenderer>()->drawable = nullptr;
    EXPECT_FALSE(
        ClickableSystem::hitTest(*platform::ecs::NodeTraits<ClickableSystem::Node>::make(bare), 250, 220))
        << "a sprite without drawable";
}

}  // namespace
}  // namespace game::systems::ui
