/*
 * Ties each node's press signal to one shared handler for as long as the node is in the list; the
 * handler works from the pressed entity alone.
 */
#include "game/systems/custom/KillOnClickSystem.h"

#include "game/systems/custom/CombatServices.h"
#include "game/systems/custom/HealthSystem.h"

namespace game::systems::custom {

void KillOnClickSystem::nodeAdded(const NodePtr& node) {
    node->clickable->downSignal.add(this, [](const EntityPtr& entity) { pressed(entity); });
}

void KillOnClickSystem::nodeRemoved(const NodePtr& node) {
    node->clickable->downSignal.remove(this);
}

void KillOnClickSystem::pressed(const EntityPtr& entity) {
    const auto killOnClick = entity ? entity->get<components::KillOnClick>() : nullptr;
    if (!killOnClick) return;
    // A false result from kill means the entity still has to go, so it is removed directly.
    if (!HealthSystem::kill(entity)) CombatServices::remove(entity);
    CombatServices::effectAt(CombatServices::nameOf(killOnClick->specialFX), entity);
    CombatServices::sound(entity, CombatServices::keyOf(killOnClick->soundData));
}

}  // namespace game::systems::custom
