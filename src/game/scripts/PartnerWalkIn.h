#pragma once

#include <string>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts {

// The figure that presents a new partner on the day that brings it: walks in from the right,
// greets until the day sends it away, then walks off down and to the left.
class PartnerWalkIn : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(PartnerWalkIn)
public:
    static constexpr double kStartX = 900;
    static constexpr double kStartY = 350;
    static constexpr double kGreetX = 400;
    static constexpr double kWalkInSpeed = 400;    // px/s
    static constexpr double kWalkOutSpeedX = 300;  // px/s, to the left
    static constexpr double kWalkOutSpeedY = 350;  // px/s, down the screen
    static constexpr double kGoneY = 700;

    PartnerWalkIn() { enableStateMachine(); }

    void changeState(const std::string& state) { setState(state); }

    void init(const EntityPtr& joined) override;

    void FSM_I_walkIn();
    void FSM_U_walkIn();
    void FSM_I_greet();
    void FSM_I_walkOut();
    void FSM_U_walkOut();
};

}  // namespace game::scripts
