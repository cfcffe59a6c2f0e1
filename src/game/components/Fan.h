#pragma once

#include <memory>

#include "brenvale/components/SwitchCommand.h"
#include "game/objects/ImpulseGiverPrefab.h"
#include "platform/ecs/Entity.h"
#include "platform/reflect/Object.h"

namespace game::components {

// A sprite that spawns an impulse giver just beyond its top edge when it enters the engine, hands it
// its rotation, enabled state and push, and passes its own "on/off" on to it.
class Fan : public platform::reflect::Object {
    BV_REFLECT(Fan)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    bool bEnabled = true;
    // "" for none.
    std::shared_ptr<objects::ImpulseGiverPrefab> impulseGiver =
        std::make_shared<objects::ImpulseGiverPrefab>();
    // Becomes the giver's impulseValue.
    double impulse = 0.01;

    // Run-time.
    brenvale::components::SwitchSignal switchSignal;
    // The giver spawned for this fan while it is in the engine.
    EntityPtr impulseGiverEntity;
};

}  // namespace game::components
