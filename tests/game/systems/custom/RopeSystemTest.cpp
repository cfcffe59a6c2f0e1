#include <string>
#include <vector>

#include "game/components/RopeMarker.h"
#include "game/systems/custom/GadgetFixture.h"
#include "game/systems/custom/RopeSystem.h"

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

TEST_F(GadgetTest, NoLinkIsRemovedWhileTheRopeSystemIsPaused) {
    load(rope(3, false));
    BrenApp::engine->getSystem<game::systems::custom::RopeSystem>()->bActive = false;
    frames(3);
    EXPECT_EQ(linksLeft(), 3);
}

}  // namespace
}  // namespace gadget_test
