/*
 * Checks that a press on a switch passes its commands on to the components of its targets, found
 * by editor id or, for a self switcher, the switch alone. Each test builds a scene as XML text,
 * loads it, fires the press by hand and then reads component state, sounds and effects. No frames
 * are stepped between press and checks, so the whole chain from the click signal to the answering
 * component has to finish inside the dispatch. Sound and effect are given per target, not per
 * command.
 */
#include <functional>
#include <string>
#include <vector>

#include "brenvale/components/Animation.h"
#include "brenvale/components/Collisions.h"
#include "game/components/CollectableReceiver.h"
#include "game/components/DamageInflictor.h"
#include "game/components/DamageReceiver.h"
#include "game/components/Fan.h"
#include "game/components/Health.h"
#include "game/components/ImpulseGainer.h"
#include "game/components/ImpulseGiver.h"
#include "game/components/KillOnTimer.h"
#include "game/components/Magnet.h"
#include "game/components/ParticleEmitter.h"
#include "game/components/PathFollower.h"
#include "game/components/Spring.h"
#include "game/components/Switcher.h"
#include "game/components/Teleporter.h"
#include "game/components/ui/Clickable.h"
#include "game/systems/custom/GadgetFixture.h"

namespace gadget_test {
namespace {

using gadget_test::PrintTo;

namespace c = game::components;
using brenvale::components::Animation;
using brenvale::components::Collisions;

// A switch at (50, 450) that sends its pairs to the entities bearing `id`, or to itself alone.
std::string switcher(const std::string& id, const std::string& pairs, bool self = false,
                     const std::string& editorId = "switch") {
    // Two ids meet here: editorId is the switch's own, while id names the entities it acts on. The
    // pairs are one flat list in which component class and command alternate.
    return instance("switch1", editorId, 50, 450,
                    "<component cclass=\"components::Switcher\" bSelfSwitcher=\"" +
                        std::string(self ? "true" : "false") + "\" id=\"" + id + "\" switchData=\"" + pairs +
                        "\" specialFX=\"heal\"/>");
}

// As the clickable system signals a press on the switch.
void press() {
    // Presses the first switch found and returns, so a scene should hold just one. Without a
    // switch it does nothing, and the checks after it then fail. Leaving the loop at once also
    // means that the entity list is not walked further after the commands have run.
    for (const EntityPtr& e : BrenApp::engine->entities())
        if (e->has<c::Switcher>()) return e->get<c::ui::Clickable>()->downSignal.dispatch(e);
}

// An entity with a body and every engine and game component that answers "on/off".
std::string answeringEntity(const std::string& id, double x) {
    // Everything starts in the state that a command has to change: components enabled, health at
    // 3, animation at "idle". The kill timer of 100 keeps the entity from expiring by itself. An
    // empty id is allowed and makes an entity without id. The fixed y of 250 reappears in the
    // expected effect positions.
    return "<entity><component cclass=\"brenvale.components::Transform\" x=\"" + std::to_string(x) +
           "\" y=\"250\"/><component cclass=\"brenvale.components::SpriteRenderer\" "
           "drawable=\"{asset:'gadget_crate'}\"/>"
           "<component cclass=\"brenvale.components::Animation\" animator=\"{asset:'gadget_switch'}\" "
           "animatorState=\"{label:'idle', frame:0}\" framerate=\"0.1\" bLoop=\"true\"/>"
           "<component cclass=\"brenvale.components::RigidBody\" type=\"dynamic\"/>"
           "<component cclass=\"brenvale.components::ColliderBox\" width=\"40\" height=\"40\" "
           "material=\"{prefab:'wood'}\"/>"
           "<component cclass=\"brenvale.components::Collisions\" collisionGroup=\"default\" "
           "collideWith=\"['default']\"/>"
           "<component cclass=\"components::DamageReceiver\"/><component "
           "cclass=\"components::DamageInflictor\"/>"
           "<component cclass=\"components::CollectableReceiver\"/>"
           "<component cclass=\"components::KillOnTimer\" timer=\"100\"/>"
           "<component cclass=\"components.custom::ParticleEmitter\"/>"
           "<component cclass=\"components::Health\" curHealth=\"3\"/>"
           "<component cclass=\"brenvale.components::EditorProperties\" id=\"" +
           id + "\"/></entity>";
}

struct AnswerCase {
    const char* name;
    std::string target;  // the scene of the target, whose editor id is "t"
    std::string pairs;
    // Must be false before the press and true after it, so it has to describe the change and not
    // just a state that may hold from the start.
    std::function<bool(const EntityPtr&)> answered;
};

class SwitchAnswer : public GadgetTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SwitchAnswer, CommandReachesTheComponentOfTheTargetWhichAnswersIt) {
    const AnswerCase& a = GetParam();
    load(a.target + switcher("t", a.pairs));
    const EntityPtr target = byId("t");
    // Guards against a case that would pass without any switch, for instance a component that is
    // disabled to begin with.
    EXPECT_FALSE(a.answered(target));
    press();
    EXPECT_TRUE(a.answered(target));
    EXPECT_EQ(sounds(), std::vector<std::string>{"button_down"});
    // The effect appears at the target, not at the switch, which stands at (50, 450).
    EXPECT_EQ(effects,
              (std::vector<Effect>{{"heal", target->get<Transform>()->x, target->get<Transform>()->y}}));
}

// Suits components whose "on/off" clears bEnabled. The entity must have a C, since the pointer is
// used without a check.
template <class C>
std::function<bool(const EntityPtr&)> disabled() {
    return [](const EntityPtr& e) { return !e->get<C>()->bEnabled; };
}

// The shared entity serves the components it carries; the others need a prefab that has them.
// Where "on/off" shows itself in another way, the case brings its own test: an animation pauses
// and keeps its label, health drops to zero or below, and "directional" reverses the path follower
// without switching it off.
INSTANTIATE_TEST_SUITE_P(
    Components, SwitchAnswer,
    ::testing::Values(
        AnswerCase{"Collisions", answeringEntity("t", 400), "['brenvale.components::Collisions','on/off']",
                   [](const EntityPtr& e) {
                       // The flag alone is not enough: the body must also have left the physics
                       // world, or it would go on colliding.
                       return !e->get<Collisions>()->bEnabled && !world().isInWorld(bodyOf(e));
                   }},
        AnswerCase{"AnimationPauses", answeringEntity("t", 400),
                   "['brenvale.components::Animation','on/off']",
                   [](const EntityPtr& e) { return e->get<Animation>()->bPaused; }},
        AnswerCase{"AnimationIdleOff", answeringEntity("t", 400),
                   "['brenvale.components::Animation','idle/off']",
                   [](const EntityPtr& e) { return e->get<Animation>()->animatorState->label == "off"; }},
        AnswerCase{"HealthDies", answeringEntity("t", 400), "['components::Health','on/off']",
                   [](const EntityPtr& e) { return e->get<c::Health>()->curHealth <= 0; }},
        AnswerCase{"DamageReceiver", answeringEntity("t", 400), "['components::DamageReceiver','on/off']",
                   disabled<c::DamageReceiver>()},
        AnswerCase{"DamageInflictor", answeringEntity("t", 400), "['components::DamageInflictor','on/off']",
                   disabled<c::DamageInflictor>()},
        AnswerCase{"CollectableReceiver", answeringEntity("t", 400),
                   "['components::CollectableReceiver','on/off']", disabled<c::CollectableReceiver>()},
        AnswerCase{"KillOnTimer", answeringEntity("t", 400), "['components::KillOnTimer','on/off']",
                   disabled<c::KillOnTimer>()},
        AnswerCase{"ParticleEmitter", answeringEntity("t", 400),
                   "['components.custom::ParticleEmitter','on/off']", disabled<c::ParticleEmitter>()},
        AnswerCase{"Spring", instance("spring_pad", "t", 400, 300), "['components::Spring','on/off']",
                   disabled<c::Spring>()},
        AnswerCase{"Fan", instance("fan1", "t", 400, 400), "['components::Fan','on/off']",
                   disabled<c::Fan>()},
        AnswerCase{"ImpulseGiver", instance("impulser1", "t", 400, 250),
                   "['components::ImpulseGiver','on/off']", disabled<c::ImpulseGiver>()},
        AnswerCase{"ImpulseGainer", instance("ball1", "t", 400, 250),
                   "['components::ImpulseGainer','on/off']", disabled<c::ImpulseGainer>()},
        AnswerCase{"Magnet", instance("magnet1", "t", 400, 250), "['components::Magnet','on/off']",
                   disabled<c::Magnet>()},
        AnswerCase{"Teleporter", instance("teleport1", "t", 400, 250), "['components::Teleporter','on/off']",
                   disabled<c::Teleporter>()},
        AnswerCase{"PathFollowerOnOff", instance("platform1", "t", 400, 250),
                   "['components::PathFollower','on/off']", disabled<c::PathFollower>()},
        AnswerCase{
            "PathFollowerDirectional",
            instance("platform1", "t", 400, 250,
                     "<component cclass=\"components::PathFollower\" waypoints=\"[400,250,0,500,250,0]\"/>"),
            "['components::PathFollower','directional']",
            [](const EntityPtr& e) { return !e->get<c::PathFollower>()->forward; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The entity with another id stands between the two targets, so the expected list false, true,
// false shows both that it is passed over and that the search does not end at the first match.
TEST_F(GadgetTest, EveryEntityOfTheIdIsATargetInTheOrderTheyEntered) {
    load(answeringEntity("t", 300) + answeringEntity("other", 400) + answeringEntity("t", 500) +
         switcher("t", "['components::DamageReceiver','on/off']"));
    press();
    std::vector<bool> enabled;
    // Walks the engine's own order. Entities without a DamageReceiver, such as the switch, add
    // nothing to the list.
    for (const EntityPtr& e : BrenApp::engine->entities())
        if (const auto r = e->get<c::DamageReceiver>()) enabled.push_back(r->bEnabled);
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false}));
    // The vectors compare in order, so the target at 300 has to be served before the one at 500.
    EXPECT_EQ(effects, (std::vector<Effect>{{"heal", 300, 250}, {"heal", 500, 250}}));
    EXPECT_EQ(sounds().size(), 2u);
}

// The switch still carries the id "t", and an entity bears it, but the self flag takes precedence:
// that entity stays "idle" and the one effect lies at the switch's own position.
TEST_F(GadgetTest, SelfSwitcherIsItsOnlyTarget) {
    load(answeringEntity("t", 300) + switcher("t", "['brenvale.components::Animation','idle/off']", true));
    press();
    EXPECT_EQ(byId("switch")->get<Animation>()->animatorState->label, "off");
    EXPECT_EQ(byId("t")->get<Animation>()->animatorState->label, "idle");
    EXPECT_EQ(effects, (std::vector<Effect>{{"heal", 50, 450}}));
}

// Here the switch's editor id equals the id it targets, without the self flag. It gets no special
// treatment, so both entities change and two effects appear.
TEST_F(GadgetTest, SwitcherBearingItsOwnIdIsAmongItsTargets) {
    load(answeringEntity("t", 300) +
         switcher("t", "['brenvale.components::Animation','idle/off']", false, "t"));
    press();
    // Looks at all animated entities instead of calling byId, because "t" now belongs to two of
    // them.
    for (const EntityPtr& e : BrenApp::engine->entities()) {
        if (const auto a = e->get<Animation>()) {
            EXPECT_EQ(a->animatorState->label, "off");
        }
    }
    EXPECT_EQ(effects.size(), 2u);
}

// An empty id is matched like any other. The switch itself has the id "switch" and so is not a
// target. The list of pairs is empty as well, which shows that sound and effect do not depend on a
// command being carried out.
TEST_F(GadgetTest, EmptyIdReachesEveryEntityWithoutIdTheInputEntityIncluded) {
    load(answeringEntity("", 300) + switcher("", "[]"));
    press();
    // The input entity, which has no Transform, gets the sound but no effect.
    EXPECT_EQ(sounds().size(), 2u);
    EXPECT_EQ(effects, (std::vector<Effect>{{"heal", 300, 250}}));
}

// The pairs that cannot be carried out are mixed in between the valid ones and must be passed over
// without an exception.
TEST_F(GadgetTest, PairsRunInOrderEachToItsEndAndOthersAreSkipped) {
    load(instance("fan1", "t", 400, 400, "") +
         switcher("t",
                  "['components::Fan','on/off','no::Such','on/off','components::Fan','on/off',"
                  "'components::Fan','on/off','components::ConstantMover','on/off',"
                  "'components::Magnet','on/off','components::Fan','directional']"));
    press();
    // Three toggles; the unknown key, the component without switch signal, the component the target
    // lacks and the command the fan does not know change nothing.
    EXPECT_FALSE(byId("t")->get<c::Fan>()->bEnabled);
    // Seven pairs, but one target and therefore one sound.
    EXPECT_EQ(sounds().size(), 1u);
}

}  // namespace
}  // namespace gadget_test
