// The game's application: start-up, the systems of each state, the screen change and its fade.
#include "game/App.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "GameAppFixture.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/InputHandler.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/systems/BasicFollowerSystem.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/systems/CollisionSystem.h"
#include "brenvale/systems/DynamicTextSystem.h"
#include "brenvale/systems/InputSystem.h"
#include "brenvale/systems/RevoluteJointSystem.h"
#include "brenvale/systems/RigidBodySystem.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/systems/ViewportSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/SceneDocuments.h"
#include "game/scripts/btn/DefaultBtnScript.h"
#include "game/scripts/ui/ScreenChanger.h"
#include "game/systems/RopeSystem.h"
#include "game/systems/custom/CollectableReceiverSystem.h"
#include "game/systems/custom/CollisionSoundSystem.h"
#include "game/systems/custom/ConstantMoverSystem.h"
#include "game/systems/custom/DamageInflictorSystem.h"
#include "game/systems/custom/DamageReceiverSystem.h"
#include "game/systems/custom/ExploderSystem.h"
#include "game/systems/custom/FanSystem.h"
#include "game/systems/custom/HealthSystem.h"
#include "game/systems/custom/ImpulseGainerSystem.h"
#include "game/systems/custom/ImpulseGiverSystem.h"
#include "game/systems/custom/KillOnClickSystem.h"
#include "game/systems/custom/KillOnTimerSystem.h"
#include "game/systems/custom/MagnetSystem.h"
#include "game/systems/custom/ParticleEmitterSystem.h"
#include "game/systems/custom/PathFollowerSystem.h"
#include "game/systems/custom/PrefabSwitcherSystem.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "game/systems/custom/SpringHeadSystem.h"
#include "game/systems/custom/SpringSystem.h"
#include "game/systems/custom/SwitcherSystem.h"
#include "game/systems/custom/TeleporterSystem.h"
#include "game/systems/custom/fingerDestroyerSystem.h"
#include "game/systems/gui/ButtonSystem.h"
#include "game/systems/gui/IconBarSystem.h"
#include "game/systems/gui/ParentSystem.h"
#include "game/systems/ui/ClickableSystem.h"
#include "game/systems/ui/SimpleBarSystem.h"

namespace {

using brenvale::BrenApp;
using brenvale::systems::SoundSystem;
using game_test::GameApp;
namespace bs = brenvale::systems;
namespace gs = game::systems;

// One application serves the whole suite, so state, scene, music and play log carry over from test
// to test. The start-up test reads what the start left behind and therefore stands first; the
// tests after it set the state they need.
class AppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app = new GameApp(); }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }

    static std::vector<std::type_index> systemsInUpdateOrder() {
        std::vector<std::type_index> out;
        // The dereference makes typeid give the concrete class of the system instead of the type
        // of the pointer or its base.
        for (const auto& s : BrenApp::engine->systems()) out.emplace_back(typeid(*s));
        return out;
    }
    // Looks on the stage anew at each call, so a cover that has left reads as null. The fade test
    // needs this, as the scene is replaced halfway through and the cover goes at the end.
    static std::shared_ptr<brenvale::components::SpriteRenderer> cover() {
        const auto e = BrenApp::prefabManager->getPrefabOnStage(game::scripts::ui::ScreenChanger::kPrefab);
        return e ? e->get<brenvale::components::SpriteRenderer>() : nullptr;
    }

    static inline GameApp* app = nullptr;
};

TEST_F(AppTest, StartsInTheMenuOnTheTitleWithEverySceneRegisteredAndTheMusicLooping) {
    EXPECT_EQ(app->app->state(), "menu");
    EXPECT_EQ(BrenApp::config->curXMLfile, "title_menu");
    ASSERT_EQ(game::sceneNames().size(), 38u);
    // The names are checked one by one besides the count, so a failure says which scene is
    // missing.
    for (const auto& name : game::sceneNames()) EXPECT_TRUE(BrenApp::xmls.contains(name)) << name;
    const auto music = SoundSystem::music();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->asset(), "music");
    EXPECT_EQ(music->volume(), 0.7);
}

TEST_F(AppTest, EveryGameStateRunsTheGameSystemsInPhaseOrderAndTheEditorFive) {
    // The lists are compared whole, so a system that is added, dropped or moved fails the test. A
    // new system must be entered here at the place where it updates, not at the end.
    const std::vector<std::type_index> game = {
        typeid(bs::InputSystem),
        typeid(gs::gui::ButtonSystem),
        typeid(gs::ui::ClickableSystem),
        typeid(gs::ui::SimpleBarSystem),
        typeid(gs::gui::ParentSystem),
        typeid(bs::BehaviourSystem),
        typeid(bs::RevoluteJointSystem),
        typeid(bs::RigidBodySystem),
        typeid(gs::custom::FanSystem),
        typeid(gs::custom::ImpulseGiverSystem),
        typeid(gs::custom::MagnetSystem),
        typeid(gs::custom::TeleporterSystem),
        typeid(gs::custom::SpringSystem),
        typeid(gs::custom::SpringHeadSystem),
        typeid(gs::custom::ImpulseGainerSystem),
        typeid(gs::custom::ExploderSystem),
        typeid(gs::custom::PathFollowerSystem),
        typeid(gs::custom::ConstantMoverSystem),
        typeid(bs::BasicFollowerSystem),
        typeid(bs::CollisionSystem),
        typeid(gs::custom::CollisionSoundSystem),
        typeid(gs::custom::fingerDestroyerSystem),
        typeid(bs::AnimationSystem),
        typeid(bs::DynamicTextSystem),
        typeid(gs::gui::IconBarSystem),
        typeid(bs::SpriteRendererSystem),
        typeid(bs::ViewportSystem),
        typeid(bs::SoundSystem),
        typeid(gs::custom::KillOnTimerSystem),
        typeid(gs::custom::CollectableReceiverSystem),
        typeid(gs::custom::DamageInflictorSystem),
        typeid(gs::custom::DamageReceiverSystem),
        typeid(gs::custom::HealthSystem),
        typeid(gs::RopeSystem),
        typeid(gs::custom::SpecialFXSystem),
        typeid(gs::custom::ParticleEmitterSystem),
        typeid(gs::custom::PrefabSwitcherSystem),
        typeid(gs::custom::SwitcherSystem),
        typeid(gs::custom::KillOnClickSystem),
    };
    const std::vector<std::type_index> editor = {typeid(bs::InputSystem), typeid(bs::AnimationSystem),
                                                 typeid(bs::DynamicTextSystem),
                                                 typeid(bs::SpriteRendererSystem), typeid(bs::SoundSystem)};
    for (const auto& [state, expected] : {std::pair{"menu", game}, {"level", game}, {"editor", editor}}) {
        SCOPED_TRACE(state);
        app->app->changeState(state);
        EXPECT_EQ(app->app->state(), state);
        // changeState is called without loading a scene, so what is compared here is the state's
        // own set of systems, before any document has a part in it.
        EXPECT_EQ(systemsInUpdateOrder(), expected);
        // The input entity is the only one, and comes first in every scene.
        ASSERT_EQ(BrenApp::engine->numEntities(), 1u);
        EXPECT_TRUE(BrenApp::engine->firstEntity()->get<brenvale::components::InputHandler>());
    }
    // Leaves the editor's short list of systems behind, so the next test does not begin in it.
    app->app->changeState("menu");
}

// Counted from changeScreen, updates 1 to 15 raise the cover's alpha from 1/15 to 1, update 16
// runs the callback, updates 17 to 31 lower it from 14/15 to 0, and update 32 takes the cover off
// the stage.
TEST_F(AppTest, AScreenChangeFreezesAtOnceCoversInFifteenStepsAndRunsTheCallbackOnceAtTheSixteenthUpdate) {
    GameApp::addScene("fade_test", R"(<level>
        <entity><component cclass="brenvale.components::Transform" x="0" y="0"/>
                <component cclass="brenvale.components::Viewport"/>
                <component cclass="brenvale.components::EditorProperties"/></entity>
    </level>)");
    // The state comes first and the scene second, here and in the callbacks: a state change leaves
    // only the input entity, so a scene loaded before it would be gone.
    app->app->changeState("menu");
    app->app->loadSceneFile("fade_test");
    app->frames(1);

    int calls = 0;
    long calledAt = -1;
    long update = 0;
    // The address of update serves as the listener's key. It must be added before changeScreen, or
    // the callback would read a count one too low and calledAt would be 15.
    BrenApp::engine->updateComplete.add(&update, [&] { ++update; });
    app->app->changeScreen([&] {
        ++calls;
        calledAt = update;  // this update's count is in: its listener came first
        app->app->changeState("level");
        app->app->loadSceneFile("fade_test");
    });
    // No frame has run since changeScreen, so these checks show that the freeze comes with the
    // call itself and not with the first update of the fade.
    EXPECT_FALSE(BrenApp::engine->getSystem<bs::RigidBodySystem>()->bActive);
    EXPECT_FALSE(BrenApp::engine->getSystem<gs::RopeSystem>()->bActive);
    EXPECT_FALSE(BrenApp::engine->getSystem<gs::custom::fingerDestroyerSystem>()->bActive);
    EXPECT_FALSE(BrenApp::engine->getSystem<gs::gui::ButtonSystem>()->bActive);
    EXPECT_FALSE(BrenApp::engine->getSystem<gs::ui::ClickableSystem>()->bActive);

    for (int n = 1; n <= 15; ++n) {
        app->frames(1);
        // An assertion, not an expectation, since the next line reads through the pointer.
        ASSERT_TRUE(cover()) << n;
        EXPECT_NEAR(cover()->alpha, n / 15.0, 1e-9) << n;
    }
    // The cover is already opaque after update 15, yet the change has not come: the full cover
    // gets an update of its own before the scene is swapped behind it.
    EXPECT_EQ(calls, 0);
    app->frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledAt, 16);
    // The listener refers to local variables and the engine outlives this test, so it must go
    // before they do.
    BrenApp::engine->updateComplete.remove(&update);

    // The new state's systems answer again, under a cover that fades out and then leaves.
    EXPECT_EQ(app->app->state(), "level");
    // The systems are fetched again rather than kept from before the fade, because the callback
    // has changed the state in between.
    EXPECT_TRUE(BrenApp::engine->getSystem<gs::ui::ClickableSystem>()->bActive);
    EXPECT_TRUE(BrenApp::engine->getSystem<bs::RigidBodySystem>()->bActive);
    for (int n = 1; n <= 15; ++n) {
        app->frames(1);
        ASSERT_TRUE(cover()) << n;
        // The first step after the change already shows 14/15 and the fifteenth shows 0, with the
        // cover still on the stage. It leaves only in the frame after that.
        EXPECT_NEAR(cover()->alpha, (15 - n) / 15.0, 1e-9) << n;
    }
    app->frames(1);
    EXPECT_FALSE(cover());
    // Well past the end of the fade, so a callback that ran a second time would be counted.
    app->frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(AppTest, ButtonsAreFrozenDuringTheFadeInAndAnswerDuringTheFadeOut) {
    GameApp::addScene("button_test", R"(<level>
        <entity><component cclass="brenvale.components::Transform" x="0" y="0"/>
                <component cclass="brenvale.components::Viewport"/>
                <component cclass="brenvale.components::EditorProperties"/></entity>
        <entity><component cclass="brenvale.components::Transform" x="400" y="250"/>
                <component cclass="brenvale.components::SpriteRenderer" drawable="{asset:'butNext'}" layer="5"/>
                <component cclass="brenvale.components::EditorProperties" id="button"/>
                <component cclass="components.ui::Clickable"/>
                <component cclass="brenvale.components::Behaviour" script="scripts.btn::DefaultBtnScript"/></entity>
    </level>)");
    int presses = 0;
    // Loading the scene makes a new button with a new script, so the listener has to be put on
    // again after each load. Without the call in the callback, the second tap would count nothing.
    auto watch = [&] {
        const auto script = std::dynamic_pointer_cast<game::scripts::btn::DefaultBtnScript>(
            GameApp::byId("button")->get<brenvale::components::Behaviour>()->script_class());
        script->callbackSignal().add(&presses, [&](const brenvale::EntityPtr&) { ++presses; });
    };
    app->app->changeState("menu");
    app->app->loadSceneFile("button_test");
    watch();
    app->frames(1);

    app->app->changeScreen([&] {
        app->app->changeState("menu");
        app->app->loadSceneFile("button_test");
        watch();
    });
    app->tap(400, 250);  // frames 1 to 3 of the fade-in
    // The tap's three frames and these twenty make 23, seven past the change. The second tap
    // therefore starts at update 24, the eighth of the fifteen fade-out steps, while the cover is
    // still partly visible.
    app->frames(20);     // the change comes at the 16th
    // Read after the change and not before it, so a press kept back during the fade-in and
    // delivered to the new scene would show as well.
    EXPECT_EQ(presses, 0);
    app->tap(400, 250);  // early in the fade-out
    // Brings the count to 36 updates, past the 32 of the whole change, which leaves the press time
    // to reach its callback.
    app->frames(10);
    EXPECT_EQ(presses, 1);
}

TEST_F(AppTest, TheMusicStartsOnceAndPlaysOnAcrossScreenChanges) {
    const auto music = SoundSystem::music();
    auto started = [] {
        const auto& log = SoundSystem::playLog().entries();
        int n = 0;
        // Entries before soundsBefore are passed over, so only plays logged from that mark on
        // count. The comparison adds one for each entry of the music.
        for (size_t i = app->soundsBefore; i < log.size(); ++i) n += log[i].key == "music";
        return n;
    };
    // When the whole suite runs, the state and screen changes of the earlier tests are covered
    // here too: none of them may have started the music again.
    EXPECT_EQ(started(), 1);
    app->app->changeScreen([] {
        BrenApp::instance->changeState("level");
        BrenApp::instance->loadSceneFile("level0");
    });
    // Forty updates outlast the 32 of a full change, so both fades and the new scene lie behind
    // the checks.
    app->frames(40);
    // The same sound object must still be held. A restart under the same key would pass the check
    // of the asset name but not this one.
    EXPECT_EQ(SoundSystem::music(), music);
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(music->asset(), "music");
    EXPECT_EQ(started(), 1);
}

}  // namespace
