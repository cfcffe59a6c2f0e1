#pragma once

#include "game/scripts/DamageSource.h"
#include "game/scripts/Gun.h"

namespace game::scripts {

// The ray gun: each shot hits at once everything in a strip ahead, however many stand in it; its
// delay counts seconds.
class BFG : public Gun, public DamageSource {
    BV_REFLECT(BFG)
public:
    // The strip the ray hits, ahead of the gun.
    static constexpr double kRayLength = 800;
    static constexpr double kRayWidth = 30;

    BFG() { enableStateMachine(); }

    double bullet_vel = 0;  // unused: the ray has no flight
    double reload_time = 0;

    const char* gunName() const override { return "bfg"; }
    void fire(const FireCallback& callback) override;
    double damage() const { return damage_; }
    double hitDamage() const override { return damage_; }

    void FSM_I_idle();
    void FSM_I_shoot();
    void FSM_U_shoot();

protected:
    void readRow(int32_t level) override;

private:
    double damage_ = 0;
    double reload_timer_ = 0;
};

}  // namespace game::scripts
