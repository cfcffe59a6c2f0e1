#pragma once

#include "game/scripts/BasicAttacker.h"

namespace game::scripts {

// The rider: never knocked back from the front, where strong hits knock it out ("ko") instead;
// hits from behind, while it rides off, deal double damage. A fleeing rider takes no bullet
// damage.
class Rider : public BasicAttacker {
    BV_REFLECT(Rider)
public:
    static constexpr double kKnockOutTime = 3;

    void bulletCollision(const EntityPtr& hitter) override;

    void FSM_I_ko();
    void FSM_U_ko();

protected:
    void healthIsChangedHandler(const EntityPtr& own, double amount) override;
};

}  // namespace game::scripts
