/*
 * Runs AnimationSystem in a small engine and checks which label, frame and drawable an animated
 * sprite has after a number of fixed time steps. The fixture's add() builds the entity and enters
 * it after the system, which makes the animation's state valid on arrival; tick() then updates the
 * engine, and the system advances the state and puts the matching drawable on the sprite. Signals
 * link the parts: switchSignal carries commands to the system, and endAnimSignal reports the end
 * of a label that does not loop. Parameterized suites cover arrival, playAnim and the switch
 * commands.
 */
#include "brenvale/systems/AnimationSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "platform/ecs/Engine.h"
#include "support/CaseNames.h"
#include "support/RunState.h"

namespace brenvale::systems {
namespace {

using components::Animation;
using objects::AnimController;
using objects::AnimLabel;
using objects::RenderData;
using ::testing::ElementsAre;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

// A controller whose labels have lastFrame + 1 distinct drawables, listed in the order given.
std::shared_ptr<AnimController> controller(const std::vector<std::pair<std::string, int>>& labels) {
    // Each frame gets its own RenderData, so comparing pointers tells exactly which frame is
    // shown. {"walk", 5} gives six drawables, for frames 0 to 5. labelsLDS keeps the order of the
    // argument, which decides the fallback label on arrival.
    auto c = std::make_shared<AnimController>();
    c->asset = "bunny";
    for (const auto& [name, lastFrame] : labels) {
        AnimLabel label{name, lastFrame, {}};
        for (int f = 0; f <= lastFrame; ++f) label.drawables.push_back(std::make_shared<RenderData>());
        c->labels[name] = std::move(label);
        c->labelsLDS.push_back(name);
    }
    return c;
}

class AnimationSystemTest : public ::testing::Test {
protected:
    support::RunStateScope runState_;

    // One update lasts 1/30 s, a little longer than the 0.033 s frame duration that add() sets, so
    // normally each update advances one frame and leaves a small surplus.
    void SetUp() override { BrenApp::timeStep = 1.0 / 30; }
    void TearDown() override {
        // Tests may already have taken out the entity or the system, or never have added them, so
        // both are checked before removal.
        if (engine.contains(entity)) engine.removeEntity(entity);
        if (system->engine()) engine.removeSystem(system);
    }

    // An animated sprite with the controller, entered into the engine after the system.
    std::shared_ptr<Animation> add(std::shared_ptr<AnimController> animator, std::string label = "idle",
                                   int32_t frame = 0) {
        animation = std::make_shared<Animation>();
        animation->animator = std::move(animator);
        animation->animatorState->label = std::move(label);
        animation->animatorState->frame = frame;
        // Despite the name this is the duration of one frame in seconds: a larger value plays more
        // slowly.
        animation->framerate = 0.033;
        sprite = std::make_shared<components::SpriteRenderer>();
        entity = std::make_shared<platform::ecs::Entity>();
        entity->add(animation);
        entity->add(sprite);
        entity->add(std::make_shared<components::Transform>());
        // A test may call add() again; the system joins the engine once. The entity member is
        // overwritten, though, so the earlier entity must be removed first or TearDown loses track
        // of it.
        if (!system->engine()) engine.addSystem(system, 6);
        engine.addEntity(entity);
        return animation;
    }
    int32_t frame() const { return animation->animatorState->frame; }
    const std::string& label() const { return animation->animatorState->label; }
    // The drawable the controller holds for the state's label and frame.
    std::shared_ptr<RenderData> expectedDrawable() const {
        // at() throws for an unknown label or a frame outside the label, so an invalid state fails
        // the test instead of reading beyond the list.
        return animation->animator->labels.at(label()).drawables.at(frame());
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) engine.update(BrenApp::timeStep);
    }

    platform::ecs::Engine engine;
    std::shared_ptr<AnimationSystem> system = std::make_shared<AnimationSystem>();
    std::shared_ptr<Animation> animation;
    std::shared_ptr<components::SpriteRenderer> sprite;
    EntityPtr entity;
};

TEST(AnimationTest, ANewComponentHoldsAFreshState) {
    const Animation a;
    ASSERT_NE(a.animatorState, nullptr);
    EXPECT_EQ(a.animatorState->label, "");
    EXPECT_EQ(a.animatorState->frame, 0);
    EXPECT_EQ(a.animatorState->time, 0);
    EXPECT_EQ(a.animator, nullptr);
    // NaN means that no duration has been given; it cannot be found with ==, hence isnan.
    EXPECT_TRUE(std::isnan(a.framerate));
    EXPECT_FALSE(a.bLoop);
    EXPECT_FALSE(a.bPaused);
}

// The first initializer of a case, such as "validKept", goes to the NamedCase base; the rest are
// the state before arrival and the state expected after it.
struct ArrivalCase : support::NamedCase {
    const char* label;
    int32_t frame;
    const char* expectedLabel;
    int32_t expectedFrame;
};

class AnimationArrivalTest : public AnimationSystemTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(AnimationArrivalTest, StateIsMadeValidForTheController) {
    const ArrivalCase& c = GetParam();
    add(controller({{"walk", 5}, {"idle", 3}}));
    // The state is spoiled while the entity is out of the engine, so that adding it again runs the
    // arrival handling on it. Time starts at 0.02 because it must go back to 0 even where label
    // and frame are kept. With walk ending at 5, frame 9 becomes 0, while "jump" at frame 2
    // becomes walk at frame 0.
    engine.removeEntity(entity);
    auto& state = *animation->animatorState;
    state.label = c.label;
    state.frame = c.frame;
    state.time = 0.02;
    engine.addEntity(entity);
    EXPECT_EQ(label(), c.expectedLabel);
    EXPECT_EQ(frame(), c.expectedFrame);
    EXPECT_EQ(animation->animatorState->time, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimationArrivalTest,
                         ::testing::Values(ArrivalCase{"validKept", "idle", 2, "idle", 2},
                                           ArrivalCase{"lastFrameKept", "walk", 5, "walk", 5},
                                           ArrivalCase{"frameBeyondTheLabel", "walk", 9, "walk", 0},
                                           ArrivalCase{"negativeFrame", "idle", -1, "idle", 0},
                                           // The first label is the one met first, not the first by name.
                                           ArrivalCase{"unknownLabel", "jump", 2, "walk", 0},
                                           ArrivalCase{"noLabel", "", 3, "walk", 0}),
                         support::caseName);

TEST_F(AnimationSystemTest, ArrivalWithoutStateMakesOne) {
    auto a = std::make_shared<Animation>();
    a->animator = controller({{"idle", 1}});
    // Built by hand, since add() writes to the state and so needs one.
    a->animatorState = nullptr;
    entity = std::make_shared<platform::ecs::Entity>();
    entity->add(a);
    entity->add(std::make_shared<components::SpriteRenderer>());
    entity->add(std::make_shared<components::Transform>());
    engine.addSystem(system, 6);
    engine.addEntity(entity);
    ASSERT_NE(a->animatorState, nullptr);
    EXPECT_EQ(a->animatorState->label, "idle");
}

TEST_F(AnimationSystemTest, ArrivalWithoutControllerFillsDefaultsAndIsSkipped) {
    // Rules out a controller being supplied by the asset manager, so the animation still has none
    // after arrival.
    BrenApp::assetManager = nullptr;
    add(nullptr, "idle");
    animation->framerate = std::numeric_limits<double>::quiet_NaN();
    engine.removeEntity(entity);
    engine.addEntity(entity);
    EXPECT_EQ(animation->animator, nullptr);
    EXPECT_EQ(animation->framerate, 0.033);
    EXPECT_TRUE(animation->bLoop);
    const auto shown = std::make_shared<RenderData>();
    // Put there after arrival; it has to survive the updates, which shows that an animation
    // without a controller does not even clear the sprite.
    sprite->drawable = shown;
    tick(3);
    EXPECT_EQ(sprite->drawable, shown);
}

TEST_F(AnimationSystemTest, SurplusOfEachUpdateGathersIntoADoubleStep) {
    // Long enough for the whole run: 300 updates last 10 s, which is 303 frames of 0.033 s, so the
    // label never ends.
    add(controller({{"idle", 1000}}));
    std::vector<int> doubleSteps;
    for (int update = 1; update <= 300; ++update) {
        const int before = frame();
        tick();
        const int advance = frame() - before;
        ASSERT_TRUE(advance == 1 || advance == 2) << "update " << update;
        if (advance == 2) doubleSteps.push_back(update);
    }
    // Each update leaves 1/30 - 0.033, about 0.00033 s. After 99 updates these add up to just one
    // frame, and the extra step comes with the next update: 100, then every 99 updates, 199 and
    // 298. Dropping the surplus would give no double step; the positions also depend on how the
    // comparison treats an exact frame duration.
    EXPECT_THAT(doubleSteps, ElementsAre(100, 199, 298));
}

TEST_F(AnimationSystemTest, LabelWithoutLoopStopsOnItsLastFrameAndSignalsOnce) {
    add(controller({{"idle", 3}}));
    std::vector<std::string> ends;
    animation->animatorState->endAnimSignal.add(this, [&](const EntityPtr& e, const std::string& l) {
        EXPECT_EQ(e, entity);
        ends.push_back(l);
    });
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        tick();
        frames.push_back(frame());
        EXPECT_EQ(sprite->drawable, expectedDrawable());
    }
    // From frame 0 the last frame, 3, is reached on the third update and held. The drawable is
    // checked in each round, so holding must not blank the sprite, and the single entry in ends
    // shows that the later updates do not signal again.
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 3, 3, 3));
    EXPECT_THAT(ends, ElementsAre("idle"));
    EXPECT_TRUE(animation->bPaused);
}

TEST_F(AnimationSystemTest, LoopRestartsAtZeroWhateverTheOvershoot) {
    add(controller({{"idle", 3}}), "idle", 2);
    animation->bLoop = true;
    // 1/30 divided by 0.016 is about 2.08, so the update goes from frame 2 to 4, beyond the last
    // frame 3, and the loop starts again at 0. A looping label neither signals an end nor pauses.
    animation->framerate = 0.016;  // a little over two frames per update
    bool ended = false;
    animation->animatorState->endAnimSignal.add(this,
                                                [&](const EntityPtr&, const std::string&) { ended = true; });
    tick();
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(sprite->drawable, expectedDrawable());
    EXPECT_FALSE(ended);
    EXPECT_FALSE(animation->bPaused);
}

TEST_F(AnimationSystemTest, ListenerStartingAnotherLabelIsShownAtOnceWithTimeZero) {
    // idle has a single frame, so it ends on the first update and the listener calls playAnim
    // while the system is still handling that end.
    add(controller({{"idle", 0}, {"walk", 4}}));
    animation->animatorState->endAnimSignal.add(this, [&](const EntityPtr&, const std::string&) {
        AnimationSystem::playAnim(*animation, "walk", true);
    });
    tick();
    EXPECT_EQ(label(), "walk");
    EXPECT_EQ(frame(), 0);
    // The surplus of the ended label must not carry over into walk, and the pause that comes with
    // an end must not hit the label just started.
    EXPECT_EQ(animation->animatorState->time, 0);
    EXPECT_FALSE(animation->bPaused);
    EXPECT_EQ(sprite->drawable, expectedDrawable());
}

TEST_F(AnimationSystemTest, FrameDurationDecidesTheFramesPerUpdate) {
    add(controller({{"idle", 100}}));
    // Every third update passes 0.09 s and keeps the surplus.
    animation->framerate = 0.09;
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i) {
        tick();
        frames.push_back(frame());
    }
    // After three updates 0.1 s have passed: one frame, with 0.01 s left over. After six, 0.2 s
    // make two frames with 0.02 s left, and after nine, 0.3 s make three with 0.03 s left.
    EXPECT_THAT(frames, ElementsAre(0, 0, 1, 1, 1, 2, 2, 2, 3));
}

TEST_F(AnimationSystemTest, NoFrameDurationNeverAdvances) {
    for (const double rate : {std::numeric_limits<double>::quiet_NaN(), 0.0, -1.0}) {
        add(controller({{"idle", 5}}));
        // Set after add(), so the updates meet the value itself and not what arrival might make of
        // it. NaN, zero and negative durations must all hold the frame, yet the sprite still gets
        // its drawable.
        animation->framerate = rate;
        tick(5);
        EXPECT_EQ(frame(), 0) << rate;
        EXPECT_EQ(sprite->drawable, expectedDrawable());
        engine.removeEntity(entity);
    }
}

TEST_F(AnimationSystemTest, PausedAnimationStillShowsItsState) {
    add(controller({{"idle", 5}, {"walk", 5}}));
    tick(2);
    // The command toggles: this dispatch pauses at frame 2 and the one further down resumes.
    animation->switchSignal.dispatch(entity, "on/off");
    EXPECT_TRUE(animation->bPaused);
    tick(3);
    EXPECT_EQ(frame(), 2);
    // Changed from outside during the pause; the next update must show walk at frame 4 without
    // advancing it. After resuming, one update leads to 5.
    animation->animatorState->label = "walk";
    animation->animatorState->frame = 4;
    tick();
    EXPECT_EQ(sprite->drawable, expectedDrawable());
    animation->switchSignal.dispatch(entity, "on/off");
    tick();
    EXPECT_EQ(frame(), 5);
}

TEST_F(AnimationSystemTest, MissingFrameLeavesTheSpriteWithoutDrawable) {
    auto c = controller({{"idle", 2}});
    // Frame 1 of 0 to 2 has no drawable: the first update empties the sprite, and the second moves
    // on to frame 2 and fills it again.
    c->labels["idle"].drawables[1] = nullptr;
    add(c);
    tick();
    EXPECT_EQ(sprite->drawable, nullptr);
    tick();
    EXPECT_NE(sprite->drawable, nullptr);
}

TEST_F(AnimationSystemTest, InactiveSystemLeavesEverythingAlone) {
    add(controller({{"idle", 5}}));
    // Switched off after arrival, so what is tested is the update alone.
    system->bActive = false;
    const auto shown = std::make_shared<RenderData>();
    sprite->drawable = shown;
    tick(3);
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(sprite->drawable, shown);
}

// A positive framerate is taken as given, -1 selects the default of 0.033, and 0 or another
// negative value such as -2 keeps the current duration.
struct PlayCase : support::NamedCase {
    const char* label;
    double framerate;
    const char* expectedLabel;
    double expectedFramerate;
};

class PlayAnimTest : public AnimationSystemTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayAnimTest, StartsTheLabelFromItsFirstFrame) {
    const PlayCase& c = GetParam();
    add(controller({{"idle", 5}, {"walk", 5}}), "idle", 3);
    // Duration, pause and time all differ from what a fresh start sets, so each reset shows. 0.2
    // is neither the default nor a value passed in, which tells "kept" from "replaced".
    animation->framerate = 0.2;
    animation->bPaused = true;
    animation->animatorState->time = 0.1;
    AnimationSystem::playAnim(*animation, c.label, true, c.framerate);
    EXPECT_EQ(label(), c.expectedLabel);
    EXPECT_EQ(animation->framerate, c.expectedFramerate);
    // A case counts as played when the requested label is the one expected afterwards. For "jump"
    // nothing may change, not even the duration: idle stays at frame 3, paused, with time 0.1 and
    // 0.2 s per frame.
    const bool played = std::string(c.label) == c.expectedLabel;
    EXPECT_EQ(frame(), played ? 0 : 3);
    EXPECT_EQ(animation->bPaused, !played);
    EXPECT_EQ(animation->bLoop, played);
    EXPECT_EQ(animation->animatorState->time, played ? 0 : 0.1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayAnimTest,
                         ::testing::Values(PlayCase{"givenDuration", "walk", 0.5, "walk", 0.5},
                                           PlayCase{"minusOneIsTheDefault", "walk", -1, "walk", 0.033},
                                           PlayCase{"zeroKeeps", "walk", 0, "walk", 0.2},
                                           PlayCase{"minusTwoKeeps", "walk", -2, "walk", 0.2},
                                           PlayCase{"sameLabelRestarts", "idle", 0, "idle", 0.2},
                                           PlayCase{"unknownLabelIgnored", "jump", 0.5, "idle", 0.2}),
                         support::caseName);

struct SwitchCase : support::NamedCase {
    std::vector<std::pair<std::string, int>> labels;
    const char* playing;
    const char* command;
    const char* expectedLabel;
};

class AnimationSwitchTest : public AnimationSystemTest, public ::testing::WithParamInterface<SwitchCase> {};

// The "idle/off" command goes to idle when off is playing and to off from any other label, so walk
// leads to off. If the controller lacks the target label, or the command is unknown, the animation
// goes on as it was.
TEST_P(AnimationSwitchTest, IdleOffSwapsTheTwoLabels) {
    const SwitchCase& c = GetParam();
    add(controller(c.labels), c.playing, 1);
    animation->bLoop = false;
    animation->switchSignal.dispatch(entity, c.command);
    EXPECT_EQ(label(), c.expectedLabel);
    // Each playing animation starts at frame 1 without looping, so frame 0 and bLoop true are
    // signs of a real switch; the frame duration stays the same either way.
    const bool switched = std::string(c.playing) != c.expectedLabel;
    EXPECT_EQ(animation->bLoop, switched);
    EXPECT_EQ(frame(), switched ? 0 : 1);
    EXPECT_EQ(animation->framerate, 0.033);
}

const std::vector<std::pair<std::string, int>> idleOff{{"idle", 3}, {"off", 3}, {"walk", 3}};

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationSwitchTest,
    ::testing::Values(SwitchCase{"idleToOff", idleOff, "idle", "idle/off", "off"},
                      SwitchCase{"offToIdle", idleOff, "off", "idle/off", "idle"},
                      SwitchCase{"otherToOff", idleOff, "walk", "idle/off", "off"},
                      SwitchCase{"noOffLabel", {{"idle", 3}}, "idle", "idle/off", "idle"},
                      SwitchCase{"noIdleLabel", {{"off", 3}}, "off", "idle/off", "off"},
                      SwitchCase{"unknownCommand", idleOff, "idle", "directional", "idle"}),
    support::caseName);

TEST_F(AnimationSystemTest, DepartureAndRemovalUnsubscribeTheSwitchHandler) {
    add(controller({{"idle", 3}}));
    EXPECT_EQ(animation->switchSignal.numListeners(), 1u);
    engine.removeEntity(entity);
    EXPECT_EQ(animation->switchSignal.numListeners(), 0u);
    engine.addEntity(entity);
    EXPECT_EQ(animation->switchSignal.numListeners(), 1u);
    // The entity is still in the engine here, so the system must unsubscribe from the animations
    // it holds as it leaves, not just when an entity departs. Otherwise the dispatch below would
    // still pause the animation.
    engine.removeSystem(system);
    EXPECT_EQ(animation->switchSignal.numListeners(), 0u);
    EXPECT_EQ(system->nodes, nullptr);
    animation->switchSignal.dispatch(entity, "on/off");
    EXPECT_FALSE(animation->bPaused);
}

TEST_F(AnimationSystemTest, SystemAddedLaterTakesTheEntitiesPresent) {
    animation = std::make_shared<Animation>();
    animation->animator = controller({{"idle", 3}});
    // A label that the controller lacks: its change to idle proves that arrival handling also runs
    // for entities already present. add() cannot be used, as it enters the system first.
    animation->animatorState->label = "nope";
    entity = std::make_shared<platform::ecs::Entity>();
    entity->add(animation);
    entity->add(std::make_shared<components::SpriteRenderer>());
    entity->add(std::make_shared<components::Transform>());
    engine.addEntity(entity);
    engine.addSystem(system, 6);
    EXPECT_EQ(label(), "idle");
    EXPECT_EQ(animation->switchSignal.numListeners(), 1u);
}

}  // namespace
}  // namespace brenvale::systems
