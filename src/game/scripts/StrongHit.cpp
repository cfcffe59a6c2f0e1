/*
 * Judges a hit by the asset the hitter draws: two assets count as strong by themselves, while the
 * pistol's also needs a Bullet script with critical damage.
 */
#include "game/scripts/StrongHit.h"

#include "brenvale/components/Behaviour.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/objects/RenderData.h"
#include "game/scripts/Bullet.h"

namespace game::scripts {

bool isStrongHit(const platform::ecs::Entity& hitter) {
    const auto sprite = hitter.get<brenvale::components::SpriteRenderer>();
    if (!sprite || !sprite->drawable) return false;
    const std::string& asset = sprite->drawable->asset;
    if (asset == "gun_bfg" || asset == Bullet::kCannonball) return true;
    if (asset != Bullet::kPistol) return false;
    const auto behaviour = hitter.get<brenvale::components::Behaviour>();
    const auto* const bullet =
        behaviour ? dynamic_cast<const Bullet*>(behaviour->script_class().get()) : nullptr;
    // An exact match, not a threshold: a pistol bullet with any other damage, even a higher one,
    // is not strong.
    return bullet && bullet->damage == Bullet::kCriticalDamage;
}

}  // namespace game::scripts
