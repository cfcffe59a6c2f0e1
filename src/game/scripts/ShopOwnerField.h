#pragma once

#include <cstdint>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts {

// The shop keeper who comes to help on the first day: he waits out of sight, walks in from the
// left, fires a burst of machine-gun shots across the field, greets, walks back out and then
// starts the day's win wait, which ends the first day.
class ShopOwnerField : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(ShopOwnerField)
public:
    static constexpr double kWaitTime = 45;
    static constexpr double kStandY = 350;
    static constexpr double kWalkSpeed = 300;  // px/s
    static constexpr double kFiringX = 250;
    static constexpr int32_t kShots = 80;
    static constexpr double kShotDelay = 0.15;
    static constexpr double kSpread = 50;  // degrees, centred on straight ahead
    static constexpr double kShotDamage = 4;
    static constexpr double kGreetTime = 3;

    ShopOwnerField() { enableStateMachine(); }

    int32_t shotsLeft() const { return shotsLeft_; }

    void init(const EntityPtr& joined) override;

    void FSM_I_wait();
    void FSM_U_wait();
    void FSM_I_walkIn();
    void FSM_U_walkIn();
    void FSM_I_shoot();
    void FSM_U_shoot();
    void FSM_I_greet();
    void FSM_U_greet();
    void FSM_I_walkOut();
    void FSM_U_walkOut();

private:
    double width() const;
    void moveTo(double x, double y);
    void fire();

    double timer_ = 0;
    int32_t shotsLeft_ = 0;
};

}  // namespace game::scripts
