#pragma once

#include "platform/ecs/Entity.h"

namespace game::scripts {

// A script whose hits deal damage: the bullets, the ray gun and the partners' projectiles. The
// attacker hit reads the damage from its hitter and deals it to itself.
class DamageSource {
public:
    virtual ~DamageSource() = default;
    virtual double hitDamage() const = 0;

    // The damage source of the entity's script; null when it is none.
    static const DamageSource* of(const platform::ecs::Entity& entity);
};

}  // namespace game::scripts
