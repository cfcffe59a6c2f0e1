#pragma once

#include <memory>

#include "brenvale/objects/SoundData.h"
#include "game/objects/CollectableType.h"
#include "game/objects/SpecialFX.h"
#include "platform/reflect/Object.h"

namespace game::components {

// A body that a CollectableReceiver picks up on touch, adding amount to its total of that type.
class Collectable : public platform::reflect::Object {
    BV_REFLECT(Collectable)
public:
    std::shared_ptr<objects::CollectableType> type = std::make_shared<objects::CollectableType>();
    // Set to 0 once collected, so that a second shape or step of the same contact counts nothing.
    double amount = 1;
    // Played where it was collected.
    std::shared_ptr<objects::SpecialFX> collectedFX = std::make_shared<objects::SpecialFX>();
    std::shared_ptr<brenvale::objects::SoundData> soundData =
        std::make_shared<brenvale::objects::SoundData>();
};

}  // namespace game::components
