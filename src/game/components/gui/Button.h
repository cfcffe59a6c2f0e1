#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace game::components::gui {

// A clickable sprite with a caption drawn into its texture.
class Button : public platform::reflect::Object {
    BV_REFLECT(Button)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    // A link; never opened.
    std::string url;
    // Drawn into the button's texture when not empty.
    std::string caption;

    // Run-time: the library clip the captioned texture is made from; taken from the sprite's
    // drawable when the button first enters the button system and kept from then on, also
    // while the entity waits in its pool with the captioned drawable.
    std::optional<std::string> asset;
    // Asks the button system to draw the caption again.
    platform::ecs::Signal<EntityPtr> changedSignal;
};

}  // namespace game::components::gui
