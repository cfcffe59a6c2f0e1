#pragma once

#include <memory>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/DamageTypes.h"
#include "platform/ecs/Entity.h"
#include "platform/reflect/Object.h"

namespace game::components {

// The damage types an entity deals on contact, each with the effect and sound of the hit and its
// factor. "contact" damage grows with the change of the inflictor's velocity during the step.
class DamageInflictor : public platform::reflect::Object {
    BV_REFLECT(DamageInflictor)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    bool bEnabled = true;
    // Saved only.
    bool bUseAABB = false;
    std::shared_ptr<brenvale::objects::DamageTypes> damageTypes =
        std::make_shared<brenvale::objects::DamageTypes>();

    // Run-time. The body's velocity at the end of the previous frame.
    double prevVelocityX = 0;
    double prevVelocityY = 0;
    // "on/off" toggles bEnabled
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
