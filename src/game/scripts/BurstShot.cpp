/*
 * Fires one shot in a random direction through Gun's helpers, then adds the shell, flash and
 * sound.
 */
#include "game/scripts/BurstShot.h"

#include <cmath>

#include "brenvale/utils/MathOperations.h"
#include "brenvale/utils/Random.h"
#include "game/scripts/Bullet.h"
#include "game/scripts/Gun.h"

namespace game::scripts {

namespace {

constexpr double kShotLife = 7;
constexpr double kShotSpeed = 200;  // a bullet_vel

}  // namespace

void burstShot(brenvale::scripts::MonoBehaviour& shooter, const std::shared_ptr<platform::ecs::Entity>& own,
               double x, double bulletY, double effectsY, double spread, double damage) {
    using brenvale::utils::MathOperations;
    // Subtracting half the spread centres it: with spread 50, a draw of 0.1 gives 5 - 25 = -20
    // degrees, then radians for cos and sin.
    const double angle = (brenvale::utils::Random::next() * spread - spread / 2) * MathOperations::deg2rad;
    const double speed = Gun::speedOf(kShotSpeed);
    if (const auto shot = Gun::shoot("bullet_uzi", x + 100, bulletY, angle, [damage](Bullet& bullet) {
            bullet.life = kShotLife;
            bullet.damage = damage;
        }))
        Gun::setVelocity(*shot, speed * std::cos(angle), speed * std::sin(angle));
    // The effects and the sound play even when no projectile was made.
    shooter.addSFX("pistolShell", x + 30, effectsY);
    shooter.addSFX("uziMuzzle", x + 90, effectsY);
    shooter.playSound(own, "rifle1", false, 0.4);
}

}  // namespace game::scripts
