#pragma once

#include <cstdint>

#include "game/scripts/Partner.h"

namespace game::scripts {

// The wife: walks in from the left, throws one to three grenades around the launcher's target
// and walks back out.
class Wifu : public Partner {
    BV_REFLECT(Wifu)
public:
    static constexpr double kStandY = 400;
    static constexpr double kStopX = 50;
    // A grenade's speed, in px per frame.
    static constexpr double kThrowSpeed = 30;

    Wifu() { enableStateMachine(); }

    // From the row of the partner's level.
    int32_t grenades = 1;
    double area = 100;
    double damage = 12;

    const char* partnerName() const override { return "wifu"; }
    void init(const EntityPtr& joined) override;
    void endAnimHandler(const EntityPtr& own, const std::string& label) override;

    void FSM_I_walkIn();
    void FSM_U_walkIn();
    void FSM_I_shoot();
    void FSM_U_shoot();

private:
    // Throws a grenade at the target as it stands now.
    void throwGrenade();
};

}  // namespace game::scripts
