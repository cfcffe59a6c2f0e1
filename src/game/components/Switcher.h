#pragma once

#include <memory>
#include <string>

#include "brenvale/objects/SoundData.h"
#include "game/objects/SpecialFX.h"
#include "game/objects/SwitchData.h"
#include "platform/reflect/Object.h"

namespace game::components {

// A pressable entity that sends switch commands to components of its targets: itself, or every
// entity bearing its id.
class Switcher : public platform::reflect::Object {
    BV_REFLECT(Switcher)
public:
    // The switcher is its own and only target; id is then not looked at.
    bool bSelfSwitcher = false;
    // The editor id of the targets.
    std::string id = "";
    // The (component key, command) pairs sent to each target, in order.
    std::shared_ptr<objects::SwitchData> switchData = std::make_shared<objects::SwitchData>();
    // Played once per target.
    std::shared_ptr<brenvale::objects::SoundData> soundData =
        std::make_shared<brenvale::objects::SoundData>();
    std::shared_ptr<objects::SpecialFX> specialFX = std::make_shared<objects::SpecialFX>();
};

}  // namespace game::components
