#pragma once

#include <memory>

#include "brenvale/objects/SoundData.h"
#include "game/objects/SpecialFX.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Kills its entity when its clickable sprite is pressed, through its Health when it has one.
class KillOnClick : public platform::reflect::Object {
    BV_REFLECT(KillOnClick)
public:
    // Played at the entity on every press, whatever its Health does.
    std::shared_ptr<objects::SpecialFX> specialFX = std::make_shared<objects::SpecialFX>();
    std::shared_ptr<brenvale::objects::SoundData> soundData =
        std::make_shared<brenvale::objects::SoundData>();
};

}  // namespace game::components
