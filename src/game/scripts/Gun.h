#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/scripts/Weapon.h"

namespace game::scripts {

class Bullet;

// What the five guns share: their place in the guns table, their upgrade level, the day's
// ammunition, bullets from the pools and the camera shake. Each gun reads its upgrade row in init,
// before its machine starts in "idle".
class Gun : public Weapon {
    BV_REFLECT(Gun)
public:
    // The gun's name and number in the guns table.
    virtual const char* gunName() const = 0;
    size_t gunIndex() const;

    // The gun's upgrade level: 0 not owned, 1 to 6.
    int32_t level() const;
    int32_t shotsLeft() const;

    void init(const EntityPtr& joined) override;

    // A projectile of the prefab at (x, y), its script's fields set by `setup` before it enters
    // the engine; null when the pool has none.
    static std::shared_ptr<platform::ecs::Entity> shoot(const std::string& prefab, double x, double y,
                                                        double rotation,
                                                        const std::function<void(Bullet&)>& setup);
    // Gives the projectile's body its velocity in px/s.
    static void setVelocity(const platform::ecs::Entity& projectile, double vx, double vy);
    // A projectile's speed for the table's bullet_vel, in px/s.
    static double speedOf(double bulletVel);

protected:
    // Copies the row of the level into the gun's fields; a level without row keeps them.
    virtual void readRow(int32_t level) = 0;
    // One shot of the day spent; the heads-up count follows at once.
    void spendShot();
    void shake(double dx, double dy, double time) const;
    double gunX() const;
    double gunY() const;
};

}  // namespace game::scripts
