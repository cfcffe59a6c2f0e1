/*
 * Swaps an entity for a pooled instance of another prefab when its switch signal carries the
 * on/off command. Subscribed nodes lead to switchPrefab, which fetches and checks the replacement,
 * copies over what it inherits, removes the old entity and leaves the replacement to a delayed
 * call that adds it to the engine. Those calls are tweens aimed at this system, so leaving the
 * engine or being destroyed cancels them.
 */
#include "game/systems/custom/PrefabSwitcherSystem.h"

#include <optional>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/systems/custom/CombatServices.h"
#include "game/systems/custom/GadgetServices.h"

namespace game::systems::custom {

using brenvale::BrenApp;
using brenvale::components::EditorProperties;
using brenvale::components::RigidBody;
using brenvale::components::Transform;
using components::PrefabSwitcher;
using platform::physics::Vec2;

namespace {

// Copied out of the old body before its entity is removed, because the delayed call applies it
// later.
struct Motion {
    Vec2 velocity;
    double angularVelocity = 0;
};

}  // namespace

PrefabSwitcherSystem::~PrefabSwitcherSystem() {
    BrenApp::tweens.killTweensOf(this);
    detach();
}

// Pending adds are cancelled first, so that none puts a replacement into the engine after this
// system has left it.
void PrefabSwitcherSystem::removeFromEngine(platform::ecs::Engine& engine) {
    BrenApp::tweens.killTweensOf(this);
    SubscribingSystem::removeFromEngine(engine);
}

void PrefabSwitcherSystem::nodeAdded(const NodePtr& node) {
    node->prefabSwitcher->switchSignal.add(this, [this](const EntityPtr& entity, const std::string& command) {
        if (command == brenvale::components::switchCommand::onOff) switchPrefab(entity);
    });
}

void PrefabSwitcherSystem::nodeRemoved(const NodePtr& node) {
    node->prefabSwitcher->switchSignal.remove(this);
}

void PrefabSwitcherSystem::switchPrefab(const EntityPtr& entity) {
    const auto switcher = entity ? entity->get<PrefabSwitcher>() : nullptr;
    if (!switcher || switcher->changeTo->prefab.empty()) return;
    const EntityPtr next = BrenApp::prefabManager->getFromPool(switcher->changeTo->prefab);
    if (!next) return;
    const auto from = entity->get<Transform>();
    const auto to = next->get<Transform>();
    const auto fromId = entity->get<EditorProperties>();
    const auto toId = next->get<EditorProperties>();
    // Checked before anything is written, so an unusable replacement goes back unchanged and the
    // old entity stays in play.
    if (!from || !to || !fromId || !toId) {
        BrenApp::prefabManager->returnUnused(next);
        return;
    }

    // After A becomes B, B's switcher names A, and as it repeats too, the next switch makes A name
    // B again. Without a Prefab component the name stays empty, and switchPrefab then returns
    // early.
    if (switcher->bRepeat) {
        if (!next->has<components::ui::Clickable>()) next->add(std::make_shared<components::ui::Clickable>());
        auto back = next->get<PrefabSwitcher>();
        if (!back) {
            back = std::make_shared<PrefabSwitcher>();
            next->add(back);
        }
        const auto prefab = entity->get<brenvale::components::Prefab>();
        back->changeTo = std::make_shared<objects::PrefabSelector>();
        back->changeTo->prefab = prefab ? prefab->name : "";
        back->bRepeat = true;
        back->specialFX = std::make_shared<objects::SpecialFX>();
        back->specialFX->group = CombatServices::nameOf(switcher->specialFX);
    } else {
        // A switcher that came with the pooled instance would let it switch on, so it is taken
        // off.
        next->remove<PrefabSwitcher>();
    }

    platform::physics::World& world = brenvale::utils::PhysicsOperations::getWorld();
    const platform::physics::BodyId body = GadgetServices::bodyOf(*entity);
    // A body's Transform is its centre of mass; the replacement is built from its origin.
    const Vec2 origin = world.exists(body) ? world.origin(body) : Vec2{from->x, from->y};
    to->x = origin.x;
    to->y = origin.y;
    if (switcher->bKeepRotation) to->rotation = from->rotation;
    // Needs a RigidBody on both sides; spin is carried over only together with the rotation, and
    // is otherwise set to 0.
    std::optional<Motion> motion;
    if (switcher->bKeepPhysics && entity->has<RigidBody>() && next->has<RigidBody>())
        motion = Motion{world.velocity(body), switcher->bKeepRotation ? world.angularVelocity(body) : 0.0};
    toId->id = fromId->id;

    CombatServices::effect(CombatServices::nameOf(switcher->specialFX), from->x, from->y);
    CombatServices::sound(entity, CombatServices::keyOf(switcher->soundData));
    CombatServices::remove(entity);
    // Velocities are set after addEntity, where the new body is looked up; the captured pointer
    // keeps the replacement alive until then.
    BrenApp::tweens.delayedCall(platform::tween::Target(this, alive_), kAddDelay, [next, motion] {
        BrenApp::engine->addEntity(next);
        if (!motion) return;
        platform::physics::World& w = brenvale::utils::PhysicsOperations::getWorld();
        const platform::physics::BodyId nextBody = GadgetServices::bodyOf(*next);
        w.setVelocity(nextBody, motion->velocity);
        w.setAngularVelocity(nextBody, motion->angularVelocity);
    });
}

}  // namespace game::systems::custom
