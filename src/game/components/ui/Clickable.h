#pragma once

#include <memory>
#include <string>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace game::components::ui {

// The touch state of a sprite that answers presses. Nothing of it is saved.
class Clickable : public platform::reflect::Object {
    BV_REFLECT(Clickable)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using ClickSignal = platform::ecs::Signal<EntityPtr>;

    static constexpr const char* kOut = "out";
    static constexpr const char* kOver = "over";
    static constexpr const char* kOff = "off";
    static constexpr const char* kTransition = "transition";

    // "out": idle, a press is signalled; "off" (disabled) and "transition" (busy) take no press;
    // "over" is never set by the system. A press leaves the state "out".
    std::string state = kOut;

    // Only downSignal is ever sent: hover and leave are never detected. The other two exist so
    // that listeners can subscribe to all three.
    ClickSignal downSignal;
    ClickSignal overSignal;
    ClickSignal outSignal;
};

}  // namespace game::components::ui
