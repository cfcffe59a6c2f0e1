#pragma once

#include "brenvale/components/SwitchCommand.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Pulls every body lying wholly inside its circle toward its centre, per second.
class Magnet : public platform::reflect::Object {
    BV_REFLECT(Magnet)
public:
    bool bEnabled = true;
    // Negative pushes away.
    double impulse = 0.01;
    double radius = 1;
    // The same pull at any distance; otherwise it falls linearly to 0 at the rim.
    bool bConstant = true;

    // Run-time.
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
