#include "game/systems/RopeSystem.h"

#include <gtest/gtest.h>

#include "../GameAppFixture.h"
#include "game/components/RopeMarker.h"
#include "game/systems/custom/GadgetFixture.h"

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

namespace gadget_test {
namespace {

// Links 30 px long hang every 24 px below an anchor at (400, 100), pinned where neighbours overlap;
// with a weight, the last link is pinned to it too.
std::string rope(int links, bool weight) {
    std::string scene = instance("rope_anchor", "anchor", 400, 100) + instance("rope_pin", "pin0", 400, 100);
    double pin = 100;
    for (int k = 1; k <= links; ++k) {
        const double centre = 112 + 24.0 * (k - 1);
        scene += instance("rope_segment", "s" + std::to_string(k), 400, centre);
        pin = centre + 12;
        if (k < links || weight) scene += instance("rope_pin", "pin" + std::to_string(k), 400, pin);
    }
    // The weight's box lies 5 px below its origin: it reaches 3 px above the last pin.
    if (weight) scene += instance("rope_weight", "weight", 400, pin + 7);
    return scene;
}

int linksLeft() {
    int n = 0;
    for (const EntityPtr& e : BrenApp::engine->entities()) n += e->has<game::components::RopeMarker>();
    return n;
}

TEST_F(GadgetTest, RopeHeldAtBothEndsStaysAndComesApartFromACutOneLinkPerFrameEachWay) {
    load(rope(6, true));
    frames(3);
    EXPECT_EQ(linksLeft(), 6);
    BrenApp::instance->collectEntity(byId("pin3"));  // between links 3 and 4
    std::vector<int> left;
    for (int i = 0; i < 5; ++i) {
        frames();
        left.push_back(linksLeft());
    }
    EXPECT_EQ(left, (std::vector<int>{6, 4, 2, 0, 0}));
    EXPECT_TRUE(inEngine(byId("anchor")));
    EXPECT_TRUE(inEngine(byId("weight")));
}

TEST_F(GadgetTest, RopeWithAFreeEndComesApartFromThatEnd) {
    load(rope(3, false));
    std::vector<int> left;
    for (int i = 0; i < 4; ++i) {
        frames();
        left.push_back(linksLeft());
    }
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_TRUE(inEngine(byId("anchor")));
}

}  // namespace
}  // namespace gadget_test
