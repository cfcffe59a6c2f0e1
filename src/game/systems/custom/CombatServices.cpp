/*
 * Static helpers that lead the combat systems to effects, sounds, velocities and entity removal.
 * Missing effect or sound data becomes the name "none" in nameOf and keyOf, and effect drops that
 * name, so callers can chain these calls without checks of their own.
 */
#include "game/systems/custom/CombatServices.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/ScriptHooks.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/PhysicsOperations.h"

namespace game::systems::custom {

namespace {
// A lasting object, because nameOf and keyOf return references to it.
const std::string kNone = "none";
}

// The reference points into the effect itself, so it must not be kept beyond the effect's life.
const std::string& CombatServices::nameOf(const std::shared_ptr<objects::SpecialFX>& effect) {
    return effect ? effect->group : kNone;
}

const std::string& CombatServices::keyOf(const std::shared_ptr<brenvale::objects::SoundData>& sound) {
    return sound ? sound->asset : kNone;
}

void CombatServices::effect(const std::string& name, double x, double y) {
    if (name.empty() || name == kNone) return;
    // The hook may be unset, in which case the effect is skipped.
    if (const auto& addSFX = brenvale::scripts::ScriptHooks::addSFX) addSFX(name, x, y);
}

void CombatServices::effectAt(const std::string& name, const EntityPtr& entity) {
    // The position is read at the time of the call; an entity without a transform shows no effect.
    if (const auto transform = entity ? entity->get<brenvale::components::Transform>() : nullptr)
        effect(name, transform->x, transform->y);
}

void CombatServices::sound(const EntityPtr& entity, const std::string& key) {
    brenvale::systems::SoundSystem::playSound(entity, key);
}

platform::physics::Vec2 CombatServices::velocityOf(const platform::ecs::Entity& entity) {
    const auto rigidBody = entity.get<brenvale::components::RigidBody>();
    // Without a body the velocity is zero, which callers cannot tell from a body at rest.
    if (!rigidBody || !rigidBody->hasBody()) return {};
    return brenvale::utils::PhysicsOperations::getWorld().velocity(rigidBody->body);
}

void CombatServices::remove(const EntityPtr& entity) {
    if (brenvale::BrenApp::instance) brenvale::BrenApp::instance->collectEntity(entity);
}

}  // namespace game::systems::custom
