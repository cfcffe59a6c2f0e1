#pragma once

#include "game/scripts/BasicAttacker.h"

namespace game::scripts {

// The imp: jumps to a random point in the middle of the field when it enters and after each trip
// off the right edge.
class JumperBeast : public BasicAttacker {
    BV_REFLECT(JumperBeast)
public:
    // The strip of the field it lands in.
    static constexpr double kLandLeft = 300;
    static constexpr double kLandWidth = 100;

    void init(const EntityPtr& joined) override;
    void FSM_U_return() override;
    void FSM_U_returnEmpty() override;
    void FSM_U_teleport();

private:
    // Past the right exit: the vegetable carried is delivered, and it jumps back in.
    void jumpBackIn();
};

}  // namespace game::scripts
