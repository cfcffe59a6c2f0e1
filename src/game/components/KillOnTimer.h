#pragma once

#include "brenvale/components/SwitchCommand.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Removes its entity once timer seconds have been counted down, optionally fading its sprite.
class KillOnTimer : public platform::reflect::Object {
    BV_REFLECT(KillOnTimer)
public:
    bool bEnabled = true;
    double timer = 1;
    bool useAlpha = false;

    // Run-time: the timer when the entity joined the system; the fade is measured against it.
    double initialTimer = 1;
    // "on/off" pauses or resumes the countdown
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
