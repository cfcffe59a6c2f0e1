#include "game/systems/RopeSystem.h"

#include <gtest/gtest.h>

#include "../GameAppFixture.h"

namespace {

using game_test::GameApp;

// A segment that hangs by no pivot at all, beside an anchor that is no segment.
constexpr const char* kLooseSegment = R"(<level>
    <entity><component cclass="brenvale.components::Transform" x="100" y="100"/>
            <component cclass="brenvale.components::EditorProperties" id="segment"/>
            <component cclass="brenvale.components::RigidBody" type="dynamic"/>
            <component cclass="brenvale.components::ColliderBox" width="10" height="10"/>
            <component cclass="components::RopeMarker"/></entity>
    <entity><component cclass="brenvale.components::Transform" x="300" y="100"/>
            <component cclass="brenvale.components::EditorProperties" id="anchor"/>
            <component cclass="brenvale.components::RigidBody" type="static"/>
            <component cclass="brenvale.components::ColliderBox" width="10" height="10"/></entity>
</level>)";

TEST(RopeSystem, ASegmentWithoutTwoPivotsFallsOffUnlessAScreenChangeIsFading) {
    GameApp app;
    GameApp::addScene("rope", kLooseSegment);
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active ? "active" : "fading");
        app.app->changeState("level");
        app.app->loadSceneFile("rope");
        brenvale::BrenApp::engine->getSystem<game::systems::RopeSystem>()->bActive = active;
        app.frames(2);
        EXPECT_EQ(GameApp::byId("segment") == nullptr, active);
        EXPECT_TRUE(GameApp::byId("anchor"));
    }
}

}  // namespace
