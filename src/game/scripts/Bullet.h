#pragma once

#include "brenvale/scripts/MonoBehaviour.h"
#include "game/scripts/DamageSource.h"

namespace game::scripts {

// Every projectile but the grenade: counts its life down, hits attackers, bursts a cannonball
// into a splash, marks critical pistol hits, freezes the player when it is the warlock's bolt, and
// ends by taking all of its own health. Its kind is its sprite's asset.
class Bullet : public brenvale::scripts::MonoBehaviour, public DamageSource {
    BV_REFLECT(Bullet)
public:
    // The assets that make a projectile of a kind; any other is a plain bullet.
    static constexpr const char* kPistol = "bullet_pistol";
    static constexpr const char* kPellet = "bullet_shotgun";
    static constexpr const char* kCannonball = "bullet_cannonball";
    static constexpr const char* kBolt = "bullet_bfg";
    // A pistol bullet carrying exactly this damage is critical.
    static constexpr double kCriticalDamage = 3;

    double life = 100;  // seconds left
    double damage = 50;
    double area = 150;  // half the side of a cannonball's splash

    double hitDamage() const override { return damage; }
    double maxLife() const { return maxLife_; }

    void init(const EntityPtr& joined) override;
    void update() override;
    void touchHandler(const EntityPtr& own, const EntityPtr& other) override;
    void collisionHandler(const EntityPtr& own, const EntityPtr& other) override;

private:
    bool is(const char* asset) const;
    // Takes all of its own health: the kill effect and sound play, and it leaves at the frame's end.
    void end();

    double maxLife_ = 0;
};

}  // namespace game::scripts
