#pragma once

#include "platform/ecs/Entity.h"

namespace game::scripts {

// A hit that armour does not stop: a critical pistol bullet, the ray gun itself or a cannonball,
// told by the hitter's picture.
bool isStrongHit(const platform::ecs::Entity& hitter);

}  // namespace game::scripts
