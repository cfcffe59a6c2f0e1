#pragma once

#include "brenvale/components/SwitchCommand.h"
#include "platform/reflect/Object.h"

namespace game::components {

// A steady push on its own body, per second: a force on a dynamic body, a set velocity on a
// kinematic one.
class ImpulseGainer : public platform::reflect::Object {
    BV_REFLECT(ImpulseGainer)
public:
    bool bEnabled = true;
    double impulseX = 0;
    double impulseY = 0;
    // Saved and shown only.
    double limit = 0;

    // Run-time.
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
