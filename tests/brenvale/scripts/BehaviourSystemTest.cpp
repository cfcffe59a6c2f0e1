/*
 * Checks when the script system starts, updates and stops scripts, by comparing the order of
 * entries in a shared log. Starting a script logs its init state, its init() and the entry to
 * "idle"; a frame then logs the updates of all enabled scripts before the ticks of their state
 * machines. The two are separate lists, so a script that joins in mid-frame can be in time for one
 * and late for the other. Tests clear the log after the setup to look at one frame alone.
 */
#include <gtest/gtest.h>

#include "ScriptFixture.h"

namespace scripts_test {
namespace {

using brenvale::systems::BehaviourSystem;

// Runs a callback from inside the engine's update, after the script system: a scene load
// or a spawner adding entities during the frame.
class HookSystem : public platform::ecs::System {
public:
    std::function<void()> onUpdate;
    void update(double) override {
        if (onUpdate) onUpdate();
    }
};

class BehaviourSystemTest : public ScriptWorld {
protected:
    std::shared_ptr<BehaviourSystem> addScripts() {
        auto system = std::make_shared<BehaviourSystem>();
        // The number sets the place in the update: HookSystem is added with 5 and runs after these
        // scripts.
        engine().addSystem(system, 3);
        return system;
    }
};

TEST_F(BehaviourSystemTest, StartsScriptsAlreadyThereAndLaterOnesAndStopsThemAsTheyLeave) {
    const auto a = probe("a");
    const auto b = probe("b");
    const EntityPtr ea = actor(a);
    const EntityPtr eb = actor(b);
    engine().addEntity(ea);
    const auto system = addScripts();
    engine().addEntity(eb);
    engine().removeEntity(ea);
    // "a" was in the engine before the system and starts when the system joins; "b" starts as it
    // is added. The part after "<" is the state before. Leaving logs a destruct but no exit from
    // "idle".
    EXPECT_EQ(log_, (Log{"a:I_init", "a:init", "a:E_init", "a:I_idle<init", "b:I_init", "b:init", "b:E_init",
                         "b:I_idle<init", "a:destruct"}));

    log_.clear();
    engine().removeSystem(system);  // the list is released: every script stops
    EXPECT_EQ(log_, (Log{"b:destruct"}));
    log_.clear();
    // Without the system an entity that joins is neither started nor updated.
    engine().addEntity(ea);
    frame();
    EXPECT_TRUE(log_.empty());
}

TEST_F(BehaviourSystemTest, EntitiesWithoutTransformOrScriptAreNeverRun) {
    struct Case {
        const char* what;
        bool withTransform;
        const char* key;
    };
    const Case cases[] = {
        {"no Transform", false, "test.scripts::Probe"},
        {"script key none", true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        const auto system = addScripts();
        const auto p = probe("a");
        engine().addEntity(actor(p, c.withTransform, c.key));
        frame();
        // Enabling the system again must not pick up the entity it passed over before.
        system->disable();
        system->enable();
        EXPECT_TRUE(log_.empty());
        EXPECT_FALSE(p->bEnabled());
        // Each case adds its own system and entity, so both are taken out before the next.
        engine().removeSystem(system);
        engine().removeAllEntities();
    }
}

TEST_F(BehaviourSystemTest, FrameRunsScriptUpdatesBeforeMachineTicks) {
    addScripts();
    engine().addEntity(actor(probe("a")));
    engine().addEntity(actor(probe("b")));
    log_.clear();
    frame();
    EXPECT_EQ(log_, (Log{"a:update", "b:update", "a:U_idle", "b:U_idle"}));
}

TEST_F(BehaviourSystemTest, DisabledScriptsGetNoUpdatesButStillChangeState) {
    const auto system = addScripts();
    const auto a = probe("a");
    engine().addEntity(actor(a));
    // Stayer goes on being updated and ticked when the system is disabled, unlike Probe.
    engine().addEntity(actor(probe<Stayer>("s"), true, "test.scripts::Stayer"));
    system->disable();
    log_.clear();
    frame();
    // The change runs its exit and entry handlers at once, outside any frame and although "a" is
    // disabled.
    a->setState("walk");
    EXPECT_EQ(log_, (Log{"s:update", "s:U_idle", "a:E_idle", "a:I_walk"}));
    EXPECT_FALSE(system->bEnabled);

    system->enable();
    log_.clear();
    frame();
    // After enabling, "a" ticks in "walk", the state it was given while disabled, and keeps its
    // place before "s".
    EXPECT_EQ(log_, (Log{"a:update", "s:update", "a:U_walk", "s:U_idle"}));
}

// "b" joins after the script pass and during the tick, so in that frame it is started but gets
// neither an update nor a machine tick. Both follow in the next frame.
TEST_F(BehaviourSystemTest, MachineStartedInsideATickFirstTicksOnTheNextTick) {
    addScripts();
    engine().addEntity(actor(probe("a")));
    const auto loader = std::make_shared<HookSystem>();
    engine().addSystem(loader, 5);
    const EntityPtr late = actor(probe("b"));
    loader->onUpdate = [&] {
        // The hook runs each frame, but the entity may be added only once.
        if (!engine().contains(late)) engine().addEntity(late);
    };
    log_.clear();
    frame();
    EXPECT_EQ(log_, (Log{"a:update", "b:I_init", "b:init", "b:E_init", "b:I_idle<init", "a:U_idle"}));
    log_.clear();
    frame();
    EXPECT_EQ(log_, (Log{"a:update", "b:update", "a:U_idle", "b:U_idle"}));
}

// A script that adds an entity from its update, like a spawner taking one from a pool.
class Spawner : public Probe {
public:
    EntityPtr child;
    void update() override {
        // Logs the spawner's own update before the child's start entries.
        Probe::update();
        if (!BrenApp::engine->contains(child)) BrenApp::engine->addEntity(child);
    }
};

TEST_F(BehaviourSystemTest, EntityAddedByAScriptDuringThePassIsUpdatedInIt) {
    addScripts();
    const auto s = probe<Spawner>("s");
    s->child = actor(probe("b"));
    engine().addEntity(actor(s));
    log_.clear();
    frame();
    // The pass reaches scripts appended while it runs, hence "b:update"; the machine tick does
    // not, hence no "b:U_idle".
    EXPECT_EQ(log_,
              (Log{"s:update", "b:I_init", "b:init", "b:E_init", "b:I_idle<init", "b:update", "s:U_idle"}));
}

TEST_F(BehaviourSystemTest, PooledEntityRejoiningRestartsTheSameScriptAtTheEndOfTheTick) {
    addScripts();
    const auto a = probe("a");
    const EntityPtr ea = actor(a);
    engine().addEntity(ea);
    engine().addEntity(actor(probe("b")));
    log_.clear();
    // Leaving and rejoining without a frame between stops the script and starts it from the
    // beginning.
    engine().removeEntity(ea);
    engine().addEntity(ea);
    EXPECT_EQ(log_, (Log{"a:destruct", "a:I_init", "a:init", "a:E_init", "a:I_idle<init"}));
    EXPECT_EQ(ea->get<Behaviour>()->script_class(), a);

    log_.clear();
    frame();
    // "a" was first before it left; now it comes after "b" in the updates and in the ticks alike.
    EXPECT_EQ(log_, (Log{"b:update", "a:update", "b:U_idle", "a:U_idle"}));
}

}  // namespace
}  // namespace scripts_test
