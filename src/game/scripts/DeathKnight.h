#pragma once

#include "game/scripts/BasicAttacker.h"

namespace game::scripts {

// The knight: raises a shield after each knock-back. While shielded only strong hits get through,
// and every hit renews the shield; a fleeing knight takes no bullet damage. Damage sent straight
// to its Health is not stopped.
class DeathKnight : public BasicAttacker {
    BV_REFLECT(DeathKnight)
public:
    void bulletCollision(const EntityPtr& hitter) override;

    // Seconds the shield still stands.
    double shieldTime() const { return shieldTimer_; }

    void FSM_U_damageOut() override;
    void FSM_U_damageOnReturnOut() override;
    void FSM_I_shield();
    void FSM_U_shield();

private:
    void raiseShield(int direction);

    double shieldTimer_ = 0;
    // Which way it goes when the shield drops: +1 on out to the right, -1 on towards the player.
    int direction_ = -1;
};

}  // namespace game::scripts
