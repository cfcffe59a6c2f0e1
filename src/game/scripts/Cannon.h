#pragma once

#include "game/scripts/Gun.h"

namespace game::scripts {

// Fires one cannonball that bursts into a square splash, pushes the bunny back; no reload, its
// delay counts frames.
class Cannon : public Gun {
    BV_REFLECT(Cannon)
public:
    Cannon() { enableStateMachine(); }

    double bullet_vel = 0;
    double reload_time = 0;  // frames
    double recoilTime = 0;   // frames
    double recoilForce = 0;  // px/s
    bool bAnimateRecoil = false;

    const char* gunName() const override { return "cannon"; }
    void fire(const FireCallback& callback) override;

    double area() const { return area_; }
    double damage() const { return damage_; }

    void FSM_I_idle();
    void FSM_I_shoot();
    void FSM_U_shoot();

protected:
    void readRow(int32_t level) override;

private:
    double area_ = 0;
    double spread_ = 0;  // px/s, the full width of the random vertical speed
    double damage_ = 0;
    double reload_timer_ = 0;
};

}  // namespace game::scripts
