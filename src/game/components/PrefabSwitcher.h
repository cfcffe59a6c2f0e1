#pragma once

#include <memory>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/SoundData.h"
#include "game/objects/PrefabSelector.h"
#include "game/objects/SpecialFX.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Replaces its entity, on "on/off", by a fresh instance of another prefab that takes over its place,
// editor id and, when asked, rotation and motion; with bRepeat the replacement switches back.
class PrefabSwitcher : public platform::reflect::Object {
    BV_REFLECT(PrefabSwitcher)
public:
    // "" for no replacement.
    std::shared_ptr<objects::PrefabSelector> changeTo = std::make_shared<objects::PrefabSelector>();
    bool bRepeat = true;
    // At the replaced entity.
    std::shared_ptr<objects::SpecialFX> specialFX = std::make_shared<objects::SpecialFX>();
    std::shared_ptr<brenvale::objects::SoundData> soundData =
        std::make_shared<brenvale::objects::SoundData>();
    // The replacement takes the rotation and angular velocity.
    bool bKeepRotation = true;
    // The replacement takes the body's velocity.
    bool bKeepPhysics = true;

    // Run-time.
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
