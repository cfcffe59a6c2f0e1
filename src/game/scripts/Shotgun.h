#pragma once

#include <cstdint>

#include "game/scripts/Gun.h"

namespace game::scripts {

// Fires a fan of pellets per shot, pushes the bunny back and reloads after every shot that leaves
// shots; its delay counts frames.
class Shotgun : public Gun {
    BV_REFLECT(Shotgun)
public:
    Shotgun() { enableStateMachine(); }

    double bullet_vel = 0;
    double reload_time = 1;  // frames, at least 1
    double recoilTime = 0;   // frames
    double recoilForce = 0;  // px/s
    bool bAnimateRecoil = false;

    const char* gunName() const override { return "shotgun"; }
    void fire(const FireCallback& callback) override;
    bool canSwitch() override { return getState() == "idle"; }
    void endAnimHandler(const EntityPtr& own, const std::string& label) override;

    int32_t pellets() const { return pellets_; }
    double damage() const { return damage_; }

    void FSM_I_idle();
    void FSM_I_shoot();
    void FSM_U_shoot();
    void FSM_I_reload();
    void FSM_U_reload();

protected:
    void readRow(int32_t level) override;

private:
    int32_t pellets_ = 0;
    int32_t spread_ = 0;  // px/s across the fan; a tenth of it in degrees of tilt
    double life_ = 0;
    double damage_ = 0;
    double reload_timer_ = 0;
};

}  // namespace game::scripts
