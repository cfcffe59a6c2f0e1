/*
 * Finds the damage interface by a dynamic_cast on the entity's script, so a script of another type
 * gives null.
 */
#include "game/scripts/DamageSource.h"

#include "brenvale/components/Behaviour.h"
#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts {

const DamageSource* DamageSource::of(const platform::ecs::Entity& entity) {
    const auto behaviour = entity.get<brenvale::components::Behaviour>();
    return behaviour ? dynamic_cast<const DamageSource*>(behaviour->script_class().get()) : nullptr;
}

}  // namespace game::scripts
