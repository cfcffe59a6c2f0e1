#pragma once

#include <memory>
#include <string>

#include "brenvale/objects/SoundData.h"
#include "game/objects/SpecialFX.h"
#include "platform/ecs/Entity.h"
#include "platform/physics/Types.h"

namespace game::systems::custom {

// What the health, damage, explosion and collectable systems hand their results to. Each is safe
// inside a physics step: effects start on the next tween update and removals wait for the end of the
// frame.
struct CombatServices {
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    // The effect's name, "none" for no value.
    static const std::string& nameOf(const std::shared_ptr<objects::SpecialFX>& effect);
    // The sound's key, "none" for no value.
    static const std::string& keyOf(const std::shared_ptr<brenvale::objects::SoundData>& sound);

    // Through the effect hook that the special-effects catalogue installs, as scripts' effects go;
    // "none" and "" play nothing.
    static void effect(const std::string& name, double x, double y);
    // At the entity's Transform; nothing for an entity without one.
    static void effectAt(const std::string& name, const EntityPtr& entity);
    // "none" and "" play nothing.
    static void sound(const EntityPtr& entity, const std::string& key);
    // The velocity of the entity's body now, in world units per second; zero without a body. Inside the
    // contact signals that is the velocity after the solver.
    static platform::physics::Vec2 velocityOf(const platform::ecs::Entity& entity);
    // Queued for removal at the end of the frame, at most once.
    static void remove(const EntityPtr& entity);
};

}  // namespace game::systems::custom
