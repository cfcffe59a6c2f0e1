#pragma once

#include <memory>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/CollisionsList.h"
#include "brenvale/objects/DamageTypes.h"
#include "brenvale/objects/SoundData.h"
#include "game/objects/SpecialFX.h"
#include "platform/ecs/Entity.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Blows up when its entity's Health dies: pushes the bodies around it away (or, for a body whose
// centre lies outside the radius, pulls it in) and sends its damage types to the receivers among them.
class Exploder : public platform::reflect::Object {
    BV_REFLECT(Exploder)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    // Of the blast circle, in world units.
    double radius = 100;
    double impulse = 100;
    // Saved only.
    double damage = 100;
    // Scale the push down linearly with the distance from the centre.
    bool bUseDistance = true;
    std::shared_ptr<brenvale::objects::DamageTypes> damageTypes =
        std::make_shared<brenvale::objects::DamageTypes>();
    // The collision groups the blast reaches; bodies without Collisions are always reached.
    std::shared_ptr<brenvale::objects::CollisionsList> collisionTypes =
        std::make_shared<brenvale::objects::CollisionsList>();
    // Saved only.
    bool bRaycasting = true;
    // Played at the centre, and heard, once per body pushed.
    std::shared_ptr<objects::SpecialFX> specialFX = std::make_shared<objects::SpecialFX>();
    std::shared_ptr<brenvale::objects::SoundData> soundData =
        std::make_shared<brenvale::objects::SoundData>();

    // Run-time. Set while its blast runs: a death inside its own blast (two exploders that reach each
    // other) sets off nothing, so a chain always ends, while every later death blows it up again.
    bool bExploding = false;
    // "on/off" kills it through its Health, and so sets it off
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
