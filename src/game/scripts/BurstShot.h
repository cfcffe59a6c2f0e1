#pragma once

#include <memory>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts {

// One shot of the machine-gun burst of a helper on the field (the fox, the shop keeper standing
// at x): a "bullet_uzi" from (x + 100, bulletY) turned by a random angle within the spread
// (degrees, centred on straight ahead), flying at the submachine gun's speed with 7 s to live and
// the damage given; a shell and a muzzle flash at the height effectsY, and the shot's sound.
void burstShot(brenvale::scripts::MonoBehaviour& shooter, const std::shared_ptr<platform::ecs::Entity>& own,
               double x, double bulletY, double effectsY, double spread, double damage);

}  // namespace game::scripts
