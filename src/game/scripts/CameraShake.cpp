/*
 * Restarts a bump from a zeroed Transform, and does nothing for a null camera or one without a
 * Transform, so callers need no check.
 */
#include "game/scripts/CameraShake.h"

#include "brenvale/components/Transform.h"
#include "game/systems/custom/SpecialFXSystem.h"

namespace game::scripts {

void shakeCamera(const std::shared_ptr<platform::ecs::Entity>& camera, double dx, double dy, double time) {
    if (!camera) return;
    const auto transform = camera->get<brenvale::components::Transform>();
    if (!transform) return;
    transform->x = 0;
    transform->y = 0;
    systems::custom::SpecialFXSystem::tarvo_Bump1(camera, dx, dy, time);
}

}  // namespace game::scripts
