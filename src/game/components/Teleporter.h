#pragma once

#include <memory>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/SoundData.h"
#include "game/objects/SpecialFX.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Sends a body that enters it to its partner, the first other teleporter with the same editor id,
// turning (and optionally reversing) its velocity by the partner's rotation on the way out. An
// exit-only teleporter lets bodies through and sends them nowhere.
class Teleporter : public platform::reflect::Object {
    BV_REFLECT(Teleporter)
public:
    bool bEnabled = true;
    // React only to contacts of its shape whose id is "teleporter".
    bool bUseShape = false;
    bool bOut = false;
    // As an exit, reverse the arriving body's velocity, scaled by invertDirMul.
    bool bInvertDir = false;
    double invertDirMul = 1;
    // At this teleporter whenever a body leaves from it or arrives at it.
    std::shared_ptr<objects::SpecialFX> specialFX = std::make_shared<objects::SpecialFX>();
    std::shared_ptr<brenvale::objects::SoundData> soundData =
        std::make_shared<brenvale::objects::SoundData>();

    // Run-time.
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
