#pragma once

#include "game/scripts/BasicAttacker.h"

namespace game::scripts {

// The goblin: knocked back while facing the player, it changes lane for a moment before it walks
// on.
class GoblinAttacker : public BasicAttacker {
    BV_REFLECT(GoblinAttacker)
public:
    // The lane change is this many times the walking speed.
    static constexpr double kLaneSpeed = 3;

    void FSM_U_damageOut() override;
    void FSM_I_changeY();
    void FSM_U_changeY();

private:
    double laneSpeed_ = 0;
    double laneTime_ = 0;
};

}  // namespace game::scripts
