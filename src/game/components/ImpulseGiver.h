#pragma once

#include <memory>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/SoundData.h"
#include "game/objects/SpecialFX.h"
#include "platform/physics/Types.h"
#include "platform/reflect/Object.h"

namespace game::components {

// A region that every body passes through and that, while enabled, pushes each body inside it along
// its own up direction once per physics step.
class ImpulseGiver : public platform::reflect::Object {
    BV_REFLECT(ImpulseGiver)
public:
    // Play the label "impulseGiver" at each push.
    bool bUseAnim = false;
    // The length of the push given at each step of a contact.
    double impulseValue = 0;
    bool bEnabled = true;
    // Started at the giver at every push.
    std::shared_ptr<objects::SpecialFX> specialFX = std::make_shared<objects::SpecialFX>();
    // Heard at most once every ten frames.
    std::shared_ptr<brenvale::objects::SoundData> soundData =
        std::make_shared<brenvale::objects::SoundData>();

    // Run-time.
    brenvale::components::SwitchSignal switchSignal;
    // The last push given.
    platform::physics::Vec2 impulse;
    // Seconds until the push may sound again.
    double soundTimeout = 0;
};

}  // namespace game::components
