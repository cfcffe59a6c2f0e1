#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ecs/Entity.h"

namespace brenvale::components {
class Animation;
}
namespace brenvale::objects {
class Wave;
}

namespace brenvale::scripts {

// The services a script's helpers forward to, installed by the code that offers them: the
// animation system, the sound system and the game's effect catalogue. The engine cannot
// name the game's code, so the game installs its part. A helper whose hook is not
// installed does nothing.
struct ScriptHooks {
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    // Plays a label on an animation (framerate 0: the animation's own).
    inline static std::function<void(components::Animation& animation, const std::string& label, bool loop,
                                     double framerate)>
        playAnim;
    // Plays a named special effect at a world position.
    inline static std::function<void(const std::string& effect, double x, double y)> addSFX;
    // Plays a sound for an entity (or none); start in milliseconds. Gives the playing voice.
    inline static std::function<std::shared_ptr<objects::Wave>(
        const EntityPtr& entity, const std::string& key, bool loop, double volume, double start)>
        playSound;
};

}  // namespace brenvale::scripts
