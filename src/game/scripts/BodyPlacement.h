#pragma once

#include <memory>

#include "platform/ecs/Entity.h"

namespace game::scripts {

// Moves an entity by hand: its body is taken out of the physics world, placed and put back, so
// the move makes no contact response; the Transform follows at once, so that reads later in the
// same tick see the new place. An entity without a body only has its Transform moved.
void placeBody(const platform::ecs::Entity& entity, double x, double y);

}  // namespace game::scripts
