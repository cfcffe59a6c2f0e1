/*
 * Presses a button through its down signal and steps the tweens by hand at 1/30 s, so the squeeze
 * can be checked frame by frame without a running game. A bare engine holds one entity with a
 * transform, a clickable and the script, and a counter listens to the script's callback signal.
 * The tests pin when that callback comes, that it comes once for each press, and what may or may
 * not stop it: stopping the transform's tweens must not, while killing all tweens must.
 */
#include "game/scripts/btn/DefaultBtnScript.h"

#include <gtest/gtest.h>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Transform.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/utils/TickProvider.h"
#include "game/components/ui/Clickable.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "support/RunState.h"

namespace {

using brenvale::BrenApp;
using game::components::ui::Clickable;
using game::scripts::btn::DefaultBtnScript;

class DefaultBtnScriptTest : public ::testing::Test {
protected:
    support::RunStateScope runState_;

    void SetUp() override {
        BrenApp::engine = std::make_shared<platform::ecs::Engine>();
        BrenApp::tickProvider = std::make_shared<brenvale::utils::TickProvider>();
        BrenApp::tweens.killAll();
        BrenApp::engine->addSystem(std::make_shared<brenvale::systems::BehaviourSystem>(), 3);
        button = std::make_shared<platform::ecs::Entity>("button");
        transform = std::make_shared<brenvale::components::Transform>();
        // A rest scale other than 1 tells a squeeze relative to the button's own scale from one to
        // a fixed value: 0.85 of 2 is 1.7.
        transform->scale_x = 2;
        transform->scale_y = 2;
        clickable = std::make_shared<Clickable>();
        script = std::make_shared<DefaultBtnScript>();
        auto behaviour = std::make_shared<brenvale::components::Behaviour>();
        behaviour->script->file = "scripts.btn::DefaultBtnScript";
        // The test hands over its own instance, so the script that runs in the entity is the one
        // whose signal it listens to.
        behaviour->setScriptClass(script);
        button->add(transform);
        button->add(clickable);
        button->add(behaviour);
        BrenApp::engine->addEntity(button);
        script->callbackSignal().add(this, [this](std::shared_ptr<platform::ecs::Entity>) { ++callbacks; });
    }
    void TearDown() override {
        // The tweens belong to BrenApp and not to this fixture, so those left by a test have to go
        // before its button does.
        BrenApp::tweens.killAll();
        BrenApp::engine->removeAllSystems();  // the script's destruct lets go of its entity
    }

    std::shared_ptr<platform::ecs::Entity> button;
    std::shared_ptr<brenvale::components::Transform> transform;
    std::shared_ptr<Clickable> clickable;
    std::shared_ptr<DefaultBtnScript> script;
    int callbacks = 0;
};

TEST_F(DefaultBtnScriptTest, APressCallsBackAtTheEndOfItsSqueezeZeroPointThreeSecondsLater) {
    clickable->downSignal.dispatch(button);
    EXPECT_EQ(clickable->state, Clickable::kTransition);
    // The scale is back at 2 when the press ends, so the lowest value has to be caught along the
    // way. The eight updates add up to 0.27 s, just short of the callback.
    double smallest = transform->scale_x;
    for (int frame = 1; frame <= 8; ++frame) {
        BrenApp::tweens.update(1.0 / 30);
        smallest = std::min(smallest, transform->scale_x);
        EXPECT_EQ(callbacks, 0) << frame;
    }
    EXPECT_NEAR(smallest, 0.85 * 2, 1e-9);  // squeezed from the rest scale recorded at init
    BrenApp::tweens.update(1.0 / 30);       // the ninth update: 0.3 s
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(clickable->state, Clickable::kOut);
    EXPECT_DOUBLE_EQ(transform->scale_x, 2);
    EXPECT_DOUBLE_EQ(transform->scale_y, 2);
    // Twenty more updates, about 0.67 s, would bring out a second callback from the same press.
    for (int frame = 0; frame < 20; ++frame) BrenApp::tweens.update(1.0 / 30);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DefaultBtnScriptTest, AHelperTweenThatStopsTheSqueezeLeavesTheButtonPressable) {
    // The second press works only if the first one put the clickable back to kOut although its
    // squeeze was cut short.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        clickable->downSignal.dispatch(button);
        BrenApp::tweens.update(1.0 / 30);
        // A slide that stops every tween of the button's transform, as a paused day's panel does.
        game::systems::custom::SpecialFXSystem::tarvo_MoveInAndStay2(button, 0, 0.5, true, 0, 0, 100, 0);
        // With the update before the slide these make nine, 0.3 s in all: the callback keeps its
        // time even though the squeeze itself was stopped.
        for (int frame = 2; frame <= 9; ++frame) BrenApp::tweens.update(1.0 / 30);
        EXPECT_EQ(callbacks, press);
        EXPECT_EQ(clickable->state, Clickable::kOut);
    }
}

TEST_F(DefaultBtnScriptTest, ButtonsStayEnabledWhileTheDayIsPaused) {
    // Disabling the behaviour system stands for the pause. A button that went by it could not be
    // pressed to resume the day.
    BrenApp::engine->getSystem<brenvale::systems::BehaviourSystem>()->disable();
    EXPECT_TRUE(script->bEnabled());
}

TEST_F(DefaultBtnScriptTest, AStateChangeDuringTheSqueezeDropsTheCallback) {
    clickable->downSignal.dispatch(button);
    // Unlike the slide above, this also removes whatever times the callback, so a button cannot
    // act on a screen that is being left.
    BrenApp::tweens.killAll();  // what a state change does first
    for (int frame = 0; frame < 20; ++frame) BrenApp::tweens.update(1.0 / 30);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
