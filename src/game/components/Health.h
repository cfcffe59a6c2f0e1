#pragma once

#include <memory>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/SoundData.h"
#include "game/objects/SpecialFX.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Hit points, and the one door through which damage reaches an entity: whatever hurts or kills
// dispatches changeHealthSignal with the amount to subtract (a negative amount heals); killing
// is dispatching the whole curHealth. curHealth is not clamped either way.
class Health : public platform::reflect::Object {
    BV_REFLECT(Health)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    // (the entity, the amount subtracted)
    using AmountSignal = platform::ecs::Signal<EntityPtr, double>;
    using DeathSignal = platform::ecs::Signal<EntityPtr>;

    // Read and set by the game's scripts only.
    double maxHealth = 1;
    double curHealth = 1;
    // Queue the entity for removal when it dies.
    bool bKill = true;
    // Played at the entity's Transform when it dies.
    std::shared_ptr<objects::SpecialFX> killFX = std::make_shared<objects::SpecialFX>();
    std::shared_ptr<brenvale::objects::SoundData> killSound =
        std::make_shared<brenvale::objects::SoundData>();

    // Run-time. curHealth before the most recent change.
    double prevHealth = 1;
    // A request to subtract; only heard while the entity is in the engine.
    AmountSignal changeHealthSignal;
    // After every subtraction, with the same amount.
    AmountSignal healthIsChangedSignal;
    // After every subtraction that leaves curHealth at or below 0, dead already or not.
    DeathSignal deathSignal;
    // "on/off" kills
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
