/*
 * Gives the combat tests a headless application with the physics, damage and sound systems
 * running, and short builders for the entities they need. SetUp starts the application, enters a
 * state, redirects effect requests into a list and marks the current end of the sound log;
 * TearDown empties the engine before the application goes. A test builds components, hands them to
 * entity() or body(), which add the finished entity to the engine, then dispatches signals or runs
 * frames and compares health, effects and sounds.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/ColliderCircle.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/DamageTypes.h"
#include "brenvale/scripts/ScriptHooks.h"
#include "brenvale/systems/CollisionSystem.h"
#include "brenvale/systems/RigidBodySystem.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/components/Health.h"
#include "game/systems/custom/CollectableReceiverSystem.h"
#include "game/systems/custom/CollisionSoundSystem.h"
#include "game/systems/custom/DamageInflictorSystem.h"
#include "game/systems/custom/DamageReceiverSystem.h"
#include "game/systems/custom/ExploderSystem.h"
#include "game/systems/custom/HealthSystem.h"
#include "game/systems/custom/KillOnClickSystem.h"
#include "game/systems/custom/KillOnTimerSystem.h"
#include "game/systems/custom/fingerDestroyerSystem.h"
#include "platform/audio/WavBytes.h"
#include "support/AppHarness.h"
#include "support/GameApp.h"
#include "support/RunState.h"

namespace combat_test {

using brenvale::BrenApp;
using brenvale::components::Collisions;
using brenvale::components::RigidBody;
using brenvale::components::Transform;
using brenvale::objects::DamageTypes;
using brenvale::utils::PhysicsOperations;
using game::components::Health;
using platform::physics::Vec2;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
using ObjectPtr = std::shared_ptr<platform::reflect::Object>;

// The physics systems and every system of health, damage, explosions, collectables and collision
// sounds, in the phases and the order the game adds them. The game's world has no gravity.
using CombatApp = support::GameSystemsApp<
    brenvale::systems::RigidBodySystem, game::systems::custom::ExploderSystem,
    brenvale::systems::CollisionSystem, game::systems::custom::CollisionSoundSystem,
    game::systems::custom::fingerDestroyerSystem, game::systems::custom::KillOnTimerSystem,
    game::systems::custom::CollectableReceiverSystem, game::systems::custom::DamageInflictorSystem,
    game::systems::custom::DamageReceiverSystem, game::systems::custom::HealthSystem,
    game::systems::custom::KillOnClickSystem, brenvale::systems::SoundSystem>;

// Compared exactly, coordinates included, so tests place their entities at whole numbers and list
// the effects in the order they were requested.
struct Effect {
    std::string name;
    double x = 0;
    double y = 0;
    bool operator==(const Effect&) const = default;
};

// Found by GoogleTest through argument-dependent lookup, so a failed comparison prints entries
// such as "puff@10,20" in place of raw bytes.
inline std::ostream& operator<<(std::ostream& out, const Effect& e) {
    return out << e.name << "@" << e.x << "," << e.y;
}

// One damage-type entry, and a DamageTypes value of such entries.
struct Entry {
    // Only the type has to be given: {"default"} is an entry with factor 1 and with "none" for
    // effect and sound, which play nothing.
    std::string type;
    std::string fx = "none";
    std::string sound = "none";
    double modifier = 1;
};

// DamageTypes keeps four parallel lists, and one push to each per entry keeps index i meaning the
// same entry in all of them. Tests for incomplete entries shorten single lists afterwards.
inline std::shared_ptr<DamageTypes> damageTypes(const std::vector<Entry>& entries) {
    auto t = std::make_shared<DamageTypes>();
    for (const Entry& e : entries) {
        t->types.push_back(e.type);
        t->fx.push_back(e.fx);
        t->sounds.push_back(e.sound);
        t->modifiers.push_back(e.modifier);
    }
    return t;
}

// A running application on a headless host, in the state "test", whose effect requests are noted
// instead of spawned and whose sounds all play one short registered tone.
class CombatTest : public ::testing::Test {
protected:
    // As the first member it is constructed before the harness and destroyed after the other
    // members of this class.
    support::RunStateScope runState_;

    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment; otherwise SDL's dummy
        // driver lets the tests run without a sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        harness = std::make_unique<support::AppHarness<CombatApp>>();
        app = harness->app.get();
        host = harness->host.get();
        // A fatal failure here leaves SetUp at once and GoogleTest skips the test body, but it
        // still calls TearDown.
        ASSERT_TRUE(app->started());
        app->changeState("test");
        BrenApp::assetManager->addSoundData("blip", platform::audio::test::wavBytes(30));
        // Requests are kept in the order they come, with the position asked for, so a test can
        // check which of two entities an effect was played at.
        brenvale::scripts::ScriptHooks::addSFX = [this](const std::string& name, double x, double y) {
            effects.push_back({name, x, y});
        };
        brenvale::systems::SoundSystem::killSounds();
        // The log may already hold entries, so the count is kept and sounds() starts reading from
        // there.
        soundsBefore_ = brenvale::systems::SoundSystem::playLog().entries().size();
    }
    void TearDown() override {
        brenvale::systems::SoundSystem::killSounds();
        // The engine can be missing when SetUp stopped early. Entities are removed first, while
        // the systems that handle them are still in the engine, and both are gone before the
        // harness is reset.
        if (BrenApp::engine) {
            BrenApp::engine->removeAllEntities();
            BrenApp::engine->removeAllSystems();
        }
        harness.reset();
    }

    // The physics advances one step per frame in these tests: a body moving at 300 covers 10 units
    // in each.
    void frames(int n = 1) { host->runFrames(n); }

    // The sound keys played since the test began.
    std::vector<std::string> sounds() const {
        const auto& entries = brenvale::systems::SoundSystem::playLog().entries();
        std::vector<std::string> keys;
        for (std::size_t i = soundsBefore_; i < entries.size(); ++i) keys.push_back(entries[i].key);
        return keys;
    }

    static bool inEngine(const EntityPtr& entity) { return BrenApp::engine->contains(entity); }

    // An entity at (x, y) with the given components, added to the engine.
    static EntityPtr entity(double x, double y, std::vector<ObjectPtr> parts) {
        auto e = std::make_shared<platform::ecs::Entity>();
        auto transform = std::make_shared<Transform>();
        transform->x = x;
        transform->y = y;
        e->add(transform);
        // The components are added before the entity enters the engine, so the systems meet it
        // complete. The pointers are moved out of the list, but a test that kept its own copy
        // still shares the component and can read it later.
        for (auto& part : parts) e->add(std::move(part));
        BrenApp::engine->addEntity(e);
        return e;
    }

    // The same with a sprite and a body of that kind ("static", "dynamic", "kinematic").
    static EntityPtr body(const std::string& type, double x, double y, std::vector<ObjectPtr> parts) {
        auto rigidBody = std::make_shared<RigidBody>();
        rigidBody->type->group = type;
        // The sprite and the rigid body follow the caller's parts, so colliders and Collisions are
        // already on the entity when the body component is added.
        parts.push_back(std::make_shared<brenvale::components::SpriteRenderer>());
        parts.push_back(rigidBody);
        return entity(x, y, std::move(parts));
    }

    // With bKill false the entity stays in the engine after its death and can die again, which the
    // tests of repeated explosions use.
    static std::shared_ptr<Health> health(double curHealth, bool bKill = true,
                                          const std::string& killFX = "none",
                                          const std::string& killSound = "none") {
        auto h = std::make_shared<Health>();
        h->curHealth = curHealth;
        h->bKill = bKill;
        h->killFX->group = killFX;
        h->killSound->asset = killSound;
        return h;
    }

    // An empty list for the second argument suits tests that dispatch the contact signals
    // themselves: the component is there to carry the signals and the group name, without naming a
    // partner to collide with.
    static std::shared_ptr<Collisions> collisions(const std::string& group, std::vector<std::string> with) {
        auto c = std::make_shared<Collisions>();
        c->collisionGroup->group = group;
        c->collideWith->types = std::move(with);
        return c;
    }

    // A trigger circle reports overlap without pushing: bodies pass through it at unchanged speed.
    static std::shared_ptr<brenvale::components::ColliderCircle> circle(double radius, bool trigger = false) {
        auto c = std::make_shared<brenvale::components::ColliderCircle>();
        c->radius = radius;
        c->bTrigger = trigger;
        return c;
    }

    static std::shared_ptr<brenvale::components::ColliderBox> box(double width, double height) {
        auto b = std::make_shared<brenvale::components::ColliderBox>();
        b->width = width;
        b->height = height;
        return b;
    }

    static platform::physics::World& world() { return PhysicsOperations::getWorld(); }
    // The entity needs a RigidBody, as those made by body() have; the component is dereferenced
    // without a check.
    static platform::physics::BodyId bodyOf(const EntityPtr& e) { return e->get<RigidBody>()->body; }

    // The finger destroyer of the current state.
    static std::shared_ptr<game::systems::custom::fingerDestroyerSystem> finger() {
        return BrenApp::engine->getSystem<game::systems::custom::fingerDestroyerSystem>();
    }

    // Owns the application and the host. The two raw pointers below are borrowed from it and are
    // valid until TearDown resets it.
    std::unique_ptr<support::AppHarness<CombatApp>> harness;
    CombatApp* app = nullptr;
    platform::host::Host* host = nullptr;
    std::vector<Effect> effects;

    std::size_t soundsBefore_ = 0;
};

}  // namespace combat_test
