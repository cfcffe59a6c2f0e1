#pragma once

#include <memory>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/SoundData.h"
#include "game/objects/SpecialFX.h"
#include "game/objects/SpringHeadPrefab.h"
#include "platform/ecs/Entity.h"
#include "platform/physics/Types.h"
#include "platform/reflect/Object.h"

namespace game::components {

// A pad that launches what touches it along its up direction: in pad mode on contact with its own
// collider, in head mode on contact with the invisible head it spawns inside its top edge. Ready while
// its animation plays "idle"; the "activate" label it plays on firing is its recharge time.
class Spring : public platform::reflect::Object {
    BV_REFLECT(Spring)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    bool bEnabled = true;
    // "" selects pad mode.
    std::shared_ptr<objects::SpringHeadPrefab> springHead = std::make_shared<objects::SpringHeadPrefab>();
    double impulse = 10;
    // Played at volume 0.7 on firing.
    std::shared_ptr<brenvale::objects::SoundData> sound = std::make_shared<brenvale::objects::SoundData>();
    std::shared_ptr<objects::SpecialFX> specialFX = std::make_shared<objects::SpecialFX>();
    // Pad mode only: fire on the pre-contact signal, passing the body through, rather than on the
    // ongoing contact, which lets the pad stay solid.
    bool bUsePreContact = true;

    // Run-time.
    brenvale::components::SwitchSignal switchSignal;
    // The head spawned for this pad while it is in the engine.
    EntityPtr springHeadEntity;
    // Fixed when the pad enters the engine, from its rotation then.
    platform::physics::Vec2 impulseVec2;
};

}  // namespace game::components
