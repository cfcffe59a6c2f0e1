/*
 * Replaces one entity with an instance of another prefab by tapping a switch, and checks what the
 * new one inherits: id, place, rotation, velocities and the ability to switch back. The exchange
 * takes two frames. In the frame of the tap the old entity leaves; in the next the new one enters
 * and already takes a physics step, so expected positions and angles include one step of 1/30
 * second. Tests must look the entity up by id again after each exchange.
 */
#include <string>

#include "brenvale/components/Prefab.h"
#include "game/components/PrefabSwitcher.h"
#include "game/components/ui/Clickable.h"
#include "game/systems/custom/GadgetFixture.h"

namespace gadget_test {
namespace {

using gadget_test::PrintTo;

using brenvale::components::Prefab;
using game::components::PrefabSwitcher;

// The switch at (50, 450) that sends "on/off" to the prefab switchers bearing the id "box".
const std::string kSwitch = instance("switch1", "switch", 50, 450,
                                     "<component cclass=\"components::Switcher\" id=\"box\" "
                                     "switchData=\"['components::PrefabSwitcher','on/off']\"/>");

// A missing entity and one that is no prefab instance both give an empty name, so a failed lookup
// shows up as a mismatch instead of a null access.
std::string prefabOf(const EntityPtr& e) {
    const auto p = e ? e->get<Prefab>() : nullptr;
    return p ? p->name : "";
}

TEST_F(GadgetTest, PrefabSwitchThereAndBackCarriesPlaceRotationMotionAndId) {
    load(instance("crate1", "box", 400, 250, "", 0.5) + kSwitch);
    const EntityPtr crate = byId("box");
    setVelocity(crate, {30, -20});
    world().setAngularVelocity(bodyOf(crate), 1.5);
    // Place and angle are read after this frame, so they are the values the crate has when the
    // switch is pressed.
    frames();
    const Vec2 at = position(crate);
    const double angle = crate->get<Transform>()->rotation;

    tap(50, 450);  // the old one leaves at the end of this frame
    EXPECT_FALSE(inEngine(crate));
    EXPECT_TRUE(crate->get<Prefab>()->bInPool());
    EXPECT_EQ(effects, (std::vector<Effect>{{"teleport", at.x, at.y}}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"disappear", "button_down"}));
    frames();  // the new one enters before this frame's step
    const EntityPtr stone = byId("box");
    ASSERT_EQ(prefabOf(stone), "stone1");
    EXPECT_NEAR(velocity(stone).x, 30, 1e-9);
    EXPECT_NEAR(velocity(stone).y, -20, 1e-9);
    EXPECT_NEAR(world().angularVelocity(bodyOf(stone)), 1.5, 1e-9);
    // Where the crate was at the press, one step on.
    EXPECT_NEAR(position(stone).x, at.x + 30.0 / 30, 1e-6);
    // One step adds 30/30 = 1 px to x, takes 20/30, about 0.67 px, from y, and turns the stone by
    // 1.5/30 = 0.05.
    EXPECT_NEAR(position(stone).y, at.y - 20.0 / 30, 1e-6);
    EXPECT_NEAR(stone->get<Transform>()->rotation, angle + 1.5 / 30, 1e-6);
    // The stone gets a switcher that points back to the prefab it replaced, with the repeat flag
    // and effect carried over. The second tap relies on it.
    const auto back = stone->get<PrefabSwitcher>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->changeTo->prefab, "crate1");
    EXPECT_TRUE(back->bRepeat);
    EXPECT_EQ(back->specialFX->group, "teleport");
    EXPECT_TRUE(stone->has<game::components::ui::Clickable>());

    tap(50, 450);
    frames();
    EXPECT_FALSE(inEngine(stone));
    EXPECT_EQ(prefabOf(byId("box")), "crate1");
    EXPECT_NEAR(velocity(byId("box")).x, 30, 1e-9);
}

TEST_F(GadgetTest, WithoutRepeatTheReplacementSwitchesNoFurther) {
    load(instance("crate1", "box", 400, 250,
                  "<component cclass=\"components::PrefabSwitcher\" bRepeat=\"false\"/>") +
         kSwitch);
    tap(50, 450);
    frames();
    const EntityPtr stone = byId("box");
    ASSERT_EQ(prefabOf(stone), "stone1");
    // Without bRepeat the stone gets no switcher at all, so the second tap finds nothing to act
    // on.
    EXPECT_FALSE(stone->has<PrefabSwitcher>());
    tap(50, 450);
    frames();
    EXPECT_TRUE(inEngine(stone));
}

// An entity that is no prefab instance, at (400, 250), whose box lies 10 px right of its origin, with
// or without a body.
std::string plainSwitcher(bool body, const std::string& fields) {
    // The fields text is pasted into the PrefabSwitcher tag as it stands, so it has to be complete
    // attributes with their quotes.
    return std::string("<entity><component cclass=\"brenvale.components::Transform\" x=\"400\" y=\"250\"/>") +
           "<component cclass=\"brenvale.components::SpriteRenderer\" drawable=\"{asset:'gadget_crate'}\"/>" +
           (body ? "<component cclass=\"brenvale.components::RigidBody\" type=\"dynamic\"/>"
                   "<component cclass=\"brenvale.components::ColliderBox\" width=\"20\" height=\"20\" "
                   "offset_x=\"10\" material=\"{prefab:'wood'}\"/>"
                 : "") +
           "<component cclass=\"components.ui::Clickable\"/><component cclass=\"components::PrefabSwitcher\" "
           "changeTo=\"stone1\" " +
           fields + "/><component cclass=\"brenvale.components::EditorProperties\" id=\"box\"/></entity>";
}

TEST_F(GadgetTest, ReplacementTakesTheOldOriginAndOfANonPrefabDoesNotSwitchBack) {
    load(plainSwitcher(true, "") + kSwitch);
    const EntityPtr old = byId("box");
    // Brought to rest so that the step taken by the replacement does not shift the x compared
    // below.
    setVelocity(old, {0, 0});
    // The body's position is 400 + 10 = 410 while the Transform stays at 400. The replacement must
    // be placed by the latter, or it would land 10 px too far right.
    EXPECT_NEAR(position(old).x, 410, 1e-9);  // its centre of mass
    tap(50, 450);
    frames();
    const EntityPtr stone = byId("box");
    ASSERT_EQ(prefabOf(stone), "stone1");
    EXPECT_NEAR(stone->get<Transform>()->x, 400, 1e-9);
    // The switcher is there, but the old entity had no prefab name to return to, so its target is
    // empty.
    EXPECT_EQ(stone->get<PrefabSwitcher>()->changeTo->prefab, "");
}

// The velocity, spin and rotation are those expected of the replacement after its first step; the
// old entity starts with the same motion in each case that has a body.
struct MotionCase {
    const char* name;
    bool body;
    std::string fields;
    Vec2 velocity;
    double angularVelocity;
    double rotation;
};

class PrefabSwitchMotion : public GadgetTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(PrefabSwitchMotion, MotionPassesOnlyAsAsked) {
    const MotionCase& c = GetParam();
    load(plainSwitcher(c.body, c.fields) + kSwitch);
    const EntityPtr old = byId("box");
    old->get<Transform>()->rotation = 0.7;
    if (c.body) {
        // The body has an angle of its own, so it is set along with the Transform to keep the two
        // equal before the switch.
        world().setAngle(bodyOf(old), 0.7);
        setVelocity(old, {40, 0});
        world().setAngularVelocity(bodyOf(old), 2);
    }
    tap(50, 450);
    const EntityPtr stone = byId("box");
    ASSERT_FALSE(stone);  // not yet in the engine
    frames();
    const EntityPtr next = byId("box");
    ASSERT_EQ(prefabOf(next), "stone1");
    EXPECT_NEAR(velocity(next).x, c.velocity.x, 1e-9);
    EXPECT_NEAR(world().angularVelocity(bodyOf(next)), c.angularVelocity, 1e-9);
    EXPECT_NEAR(next->get<Transform>()->rotation, c.rotation, 1e-6);
}

// With everything kept, the spin of 2 turns 0.7 into about 0.767 in one step. Dropping the
// rotation also drops the spin but not the velocity, while dropping the physics keeps the angle of
// 0.7. Without an old body, the angle comes from the Transform alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefabSwitchMotion,
    ::testing::Values(MotionCase{"All", true, "", {40, 0}, 2, 0.7 + 2.0 / 30},
                      MotionCase{"VelocityWithoutRotation", true, "bKeepRotation=\"false\"", {40, 0}, 0, 0},
                      MotionCase{"NoPhysics", true, "bKeepPhysics=\"false\"", {0, 0}, 0, 0.7},
                      MotionCase{"OnlyTheNewOneHasABody", false, "", {0, 0}, 0, 0.7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GadgetTest, PrefabNameWithoutTemplateSwitchesNothing) {
    load(instance("crate1", "box", 400, 250,
                  "<component cclass=\"components::PrefabSwitcher\" changeTo=\"nothing\"/>") +
         kSwitch);
    const EntityPtr crate = byId("box");
    tap(50, 450);
    // Two frames would be enough for a full exchange. The crate stays and no effect is played, so
    // a missing template stops the switch before anything can be seen.
    frames(2);
    EXPECT_TRUE(inEngine(crate));
    EXPECT_TRUE(effects.empty());
}

}  // namespace
}  // namespace gadget_test
