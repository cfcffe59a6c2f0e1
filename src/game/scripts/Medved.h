#pragma once

#include "game/scripts/Partner.h"

namespace game::scripts {

// The bear: walks in from the left and roars for two seconds; every attacker in reach of the roar
// drops what it carries, tossed far towards the plots, and flees.
class Medved : public Partner {
    BV_REFLECT(Medved)
public:
    static constexpr double kStopX = 150;
    static constexpr double kRoarTime = 2;
    static constexpr double kRoarBottom = 500;

    Medved() { enableStateMachine(); }

    // From the row of the partner's level: the right edge of the roar's reach.
    double area = 325;

    const char* partnerName() const override { return "medved"; }

    void init(const EntityPtr& joined) override;

    void FSM_I_walkIn();
    void FSM_U_walkIn();
    void FSM_I_attack();
    void FSM_U_attack();

private:
    double roarTimer_ = 0;
};

}  // namespace game::scripts
