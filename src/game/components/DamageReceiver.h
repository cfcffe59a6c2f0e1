#pragma once

#include <memory>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/DamageTypes.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace game::components {

// The damage types an entity answers to, each with the effect and sound of its hurt and the factor
// of the damage it takes. Works only with a Health and Collisions beside it.
class DamageReceiver : public platform::reflect::Object {
    BV_REFLECT(DamageReceiver)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using DamageTypesPtr = std::shared_ptr<const brenvale::objects::DamageTypes>;
    // (the receiver, the inflictor)
    using ContactSignal = platform::ecs::Signal<EntityPtr, EntityPtr>;
    // (the receiver, the damage types that hit it; only read)
    using ContactlessSignal = platform::ecs::Signal<EntityPtr, DamageTypesPtr>;
    // (the receiver, the damage, the inflictor)
    using DamageSignal = platform::ecs::Signal<EntityPtr, double, EntityPtr>;

    bool bEnabled = true;
    std::shared_ptr<brenvale::objects::DamageTypes> damageTypes =
        std::make_shared<brenvale::objects::DamageTypes>();

    // Run-time. A contact with an inflictor, to be weighed against both lists.
    ContactSignal getDamageSignal;
    // Damage without contact (explosions, the finger): only the given list's factors count.
    ContactlessSignal getDamageContactlessSignal;
    // The contact damage on its way to Health: the one place that sees who inflicted it.
    DamageSignal changeHealthSignal;
    // "on/off" toggles bEnabled
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
