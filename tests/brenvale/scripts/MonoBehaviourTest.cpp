/*
 * Drives a script by hand or through an engine with a BehaviourSystem and checks what its life
 * cycle leaves behind: the order of log lines, the cached components, the state and the signal
 * listeners. Probe, from the fixture, writes "name:what" lines into log_, and tests compare them
 * as a list, clearing log_ first where init and destruct have already written to it. Listener adds
 * subscriptions to a Bell on the same entity, so the Bell's listener counts show whether a script
 * has let go. The last test swaps the process-wide service hooks for recording lambdas.
 */
#include <gtest/gtest.h>

#include <utility>

#include "ScriptFixture.h"
#include "brenvale/scripts/ScriptHooks.h"

namespace scripts_test {
namespace {

using brenvale::scripts::ScriptHooks;

// A component with a signal, like a sprite's render signal or a clickable's press.
class Bell : public platform::reflect::Object {
    BV_REFLECT(Bell)
public:
    platform::ecs::Signal<EntityPtr> rung;
    platform::ecs::Signal<EntityPtr, EntityPtr> touched;
};

const ClassInfo& Bell::staticClass() {
    static const ClassInfo info = ClassBuilder<Bell>("test.scripts::Bell").build();
    return info;
}

// Listens to its entity's Bell from init on.
class Listener : public Probe {
    // The Bell is looked up once, at init: one that replaces it later gets no listener until the
    // next init, and an entity without a Bell simply gets none.
    BV_REFLECT(Listener)
public:
    void init(const EntityPtr& joined) override {
        Probe::init(joined);
        if (const auto bell = joined->get<Bell>()) {
            listen(bell, bell->rung, &Listener::onRung);
            // The base's hooks are subscribed the same way and reach the script's override.
            listen(bell, bell->touched, &MonoBehaviour::touchHandler);
        }
    }
    void onRung(EntityPtr) { note("rung"); }
    void touchHandler(const EntityPtr&, const EntityPtr&) override { note("touch"); }
};

const ClassInfo& Listener::staticClass() {
    static const ClassInfo info = ClassBuilder<Listener>("test.scripts::Listener").base<Probe>().build();
    return info;
}

class MonoBehaviourTest : public ScriptWorld {};

TEST_F(MonoBehaviourTest, ClassRecordsHoldOnlyTheScriptsPublicFields) {
    EXPECT_EQ(MonoBehaviour::staticClass().name(), "brenvale.scripts::MonoBehaviour");
    EXPECT_TRUE(MonoBehaviour::staticClass().fields().empty());
    // Probe registers one field and three states, and its other public members are not registered,
    // so states must not be counted among the fields.
    ASSERT_EQ(Probe::staticClass().fields().size(), 1u);
    EXPECT_EQ(Probe::staticClass().fields()[0].name, "speech");
}

TEST_F(MonoBehaviourTest, InitRunsTheInitStateBeforeTheFirstState) {
    const auto p = probe("a");
    const EntityPtr e = actor(p);
    p->init(e);

    // The base init enters state init (I_init), then Probe notes "init", and its
    // initStateMachine("idle") leaves init (E_init) and enters idle, where prevState is still
    // "init".
    EXPECT_EQ(log_, (Log{"a:I_init", "a:init", "a:E_init", "a:I_idle<init"}));
    EXPECT_TRUE(p->bEnabled());
    p->destruct();
}

TEST_F(MonoBehaviourTest, InitCachesEntityAndComponentsAndDestructClearsThem) {
    const auto p = probe("a");
    const EntityPtr e = actor(p);
    const auto props = std::make_shared<EditorProperties>();
    // Must be on the entity before init, which is when the script caches its components; actor()
    // adds no EditorProperties of its own.
    e->add(props);
    p->init(e);

    EXPECT_EQ(p->ownEntity(), e);
    EXPECT_EQ(p->ownEngine(), BrenApp::engine);
    EXPECT_EQ(p->ownTransform(), e->get<Transform>());
    EXPECT_EQ(p->ownEditorProperties(), props);

    p->destruct();
    EXPECT_EQ(p->ownEntity(), nullptr);
    EXPECT_EQ(p->ownEngine(), nullptr);
    EXPECT_EQ(p->ownTransform(), nullptr);
    EXPECT_EQ(p->ownEditorProperties(), nullptr);
    EXPECT_EQ(p->getState(), "");
}

TEST_F(MonoBehaviourTest, ComponentsTheEntityLacksStayNone) {
    const auto p = probe("a");
    const EntityPtr e = actor(p, false);
    p->init(e);
    EXPECT_EQ(p->ownTransform(), nullptr);
    EXPECT_EQ(p->ownEditorProperties(), nullptr);
    p->destruct();
}

TEST_F(MonoBehaviourTest, StateHelpersWithoutAMachineDoNothing) {
    // Only Probe's constructor enables the machine, so a plain MonoBehaviour starts without one
    // and the helpers must cope with that: the state reads as "".
    const auto bare = std::make_shared<MonoBehaviour>();
    bare->setState("walk");
    bare->initStateMachine();
    EXPECT_EQ(bare->getState(), "");

    bare->enableStateMachine(true);
    // Without an argument the machine starts in "init".
    bare->initStateMachine();
    EXPECT_EQ(bare->getState(), "init");
    bare->setState("walk");
    EXPECT_EQ(bare->getState(), "walk");
    bare->destruct();
}

// A component replaced while its entity is in the engine must not keep a listener on the
// script: the script may be reused by a pool or destroyed.
TEST_F(MonoBehaviourTest, DestructDropsTheListenersOfReplacedComponents) {
    engine().addSystem(std::make_shared<brenvale::systems::BehaviourSystem>(), 3);
    const auto script = probe<Listener>("a");
    const EntityPtr e = actor(script);
    const auto first = std::make_shared<Bell>();
    e->add(first);
    engine().addEntity(e);

    const auto second = std::make_shared<Bell>();
    e->add(second);  // same class: takes the first one's place
    // By now the entity holds the second Bell, so destruct cannot find the first one through the
    // entity; the script has to remember what it subscribed to at init.
    engine().removeEntity(e);
    log_.clear();
    first->rung.dispatch(e);
    first->touched.dispatch(e, e);
    second->rung.dispatch(e);

    EXPECT_TRUE(log_.empty());
    // Counts are unsigned, so a sum of zero means that both are zero.
    EXPECT_EQ(first->rung.numListeners() + first->touched.numListeners(), 0u);
}

TEST_F(MonoBehaviourTest, ListenersLastFromInitToDestructAndAreMadeAgainAtTheNextInit) {
    engine().addSystem(std::make_shared<brenvale::systems::BehaviourSystem>(), 3);
    const auto script = probe<Listener>("a");
    const EntityPtr e = actor(script);
    const auto bell = std::make_shared<Bell>();
    e->add(bell);

    engine().addEntity(e);
    engine().removeEntity(e);
    engine().addEntity(e);  // back from a pool
    log_.clear();
    bell->rung.dispatch(e);
    bell->touched.dispatch(e, nullptr);
    EXPECT_EQ(log_, (Log{"a:rung", "a:touch"}));
    // Two inits have run; a count of 2 would mean that the first run's listener had survived its
    // destruct, and "a:rung" would appear twice.
    EXPECT_EQ(bell->rung.numListeners(), 1u);
    engine().removeEntity(e);
}

TEST_F(MonoBehaviourTest, ScriptDroppedWithoutDestructLeavesNoListener) {
    auto script = probe<Listener>("a");
    // The entity's Behaviour gets no script, which leaves the local pointer as the owner; reset()
    // then destroys the script while the Bell lives on. The dispatch at the end would call into a
    // dead object if a listener had stayed.
    const EntityPtr e = actor(nullptr);
    const auto bell = std::make_shared<Bell>();
    e->add(bell);
    script->init(e);
    script.reset();

    EXPECT_EQ(bell->rung.numListeners() + bell->touched.numListeners(), 0u);
    bell->rung.dispatch(e);
}

TEST_F(MonoBehaviourTest, ServiceHelpersForwardToInstalledHooksOnly) {
    // The hooks are process-wide: start without any; the fixture gives back what the program had installed.
    ScriptHooks::playAnim = nullptr;
    ScriptHooks::addSFX = nullptr;
    ScriptHooks::playSound = nullptr;
    const auto p = probe("a");
    // With no hook installed playSound returns null and the other helpers do nothing.
    EXPECT_EQ(p->playSound(nullptr, "score"), nullptr);
    p->addSFX("explosion", 1, 2);
    p->animate("walk");
    p->playAnim(nullptr, "walk", true);

    std::string seen;
    ScriptHooks::addSFX = [&](const std::string& effect, double x, double y) {
        seen += effect + "@" + std::to_string(int(x)) + "," + std::to_string(int(y)) + ";";
    };
    ScriptHooks::playSound = [&](const EntityPtr& source, const std::string& key, bool loop, double volume,
                                 double start) -> std::shared_ptr<brenvale::objects::Wave> {
        // Volume is written in tenths: 0.5 gives 5 and the default 1 gives 10. The call for "gem"
        // relies on the defaults, hence "once", 10 and start 0, and its null source leaves out "
        // src".
        seen += key + (loop ? " loop " : " once ") + std::to_string(int(volume * 10)) + " " +
                std::to_string(int(start)) + (source ? " src" : "") + ";";
        return nullptr;
    };
    p->addSFX("explosion", 3, 4);
    p->playSound(actor(nullptr), "score", true, 0.5, 20);
    p->playSound(nullptr, "gem");

    EXPECT_EQ(seen, "explosion@3,4;score loop 5 20 src;gem once 10 0;");
}

}  // namespace
}  // namespace scripts_test
