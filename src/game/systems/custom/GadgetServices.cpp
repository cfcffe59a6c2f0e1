/*
 * Reads an entity's saved body type and shows a gadget's switched state, with a harmless result
 * when the component is absent.
 */
#include "game/systems/custom/GadgetServices.h"

#include "brenvale/components/Animation.h"
#include "brenvale/systems/AnimationSystem.h"

namespace game::systems::custom {

const std::string& GadgetServices::savedBodyType(const platform::ecs::Entity& entity) {
    // Static so that the returned reference outlives the call.
    static const std::string none;
    const auto* const rigidBody = entity.find<brenvale::components::RigidBody>();
    return rigidBody && rigidBody->type ? rigidBody->type->group : none;
}

void GadgetServices::playSwitched(const platform::ecs::Entity& entity, bool on, const std::string& onLabel) {
    auto* const animation = entity.find<brenvale::components::Animation>();
    if (!animation) return;
    // Only the "on" label can be chosen by the caller; "off" is fixed.
    if (on)
        brenvale::systems::AnimationSystem::playAnim(*animation, onLabel, true);
    else
        brenvale::systems::AnimationSystem::playAnim(*animation, "off", false);
}

}  // namespace game::systems::custom
