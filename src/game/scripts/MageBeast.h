#pragma once

#include "game/scripts/BasicAttacker.h"

namespace game::scripts {

// The warlock: walks to a stop line at the right of the field and stays there, never going for
// the wall or the plots. Every few seconds it heals one wounded attacker or, while the player can
// be frozen, fires a freezing bolt at the player.
class MageBeast : public BasicAttacker {
    BV_REFLECT(MageBeast)
public:
    static constexpr double kHeal = 4;
    static constexpr double kFreezeChance = 0.35;
    static constexpr double kBoltSpeed = 300;  // px/s
    static constexpr double kBoltLife = 20;

    // Where it stops, drawn at init.
    double stopX() const { return stopX_; }

    void init(const EntityPtr& joined) override;
    void FSM_U_walk() override;
    void FSM_I_waitToHeal();
    void FSM_U_waitToHeal();
    void FSM_I_heal();
    void FSM_U_heal();
    void FSM_I_freeze();
    void FSM_U_freeze();
    void FSM_I_attack();
    void FSM_U_attack();

private:
    // Waits for its one-shot animation to end, then for the next spell.
    void waitForSpell();

    double stopX_ = 0;
    double spellTimer_ = 0;
};

}  // namespace game::scripts
