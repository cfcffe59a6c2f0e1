#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ecs/Entity.h"
#include "platform/ecs/ListenerKey.h"
#include "platform/ecs/Signal.h"

namespace brenvale::components {

// Switch commands: a switch, a script or a gadget tells a component to change its state by
// dispatching a command word on the component's switchSignal; the system of the component
// answers. A component declares the signal, and its system subscribes as a node arrives:
//
//   class Fan : public platform::reflect::Object {
//       ...
//       bool bEnabled = true;
//       SwitchSignal switchSignal;  // "on/off" toggles bEnabled
//   };
//
//   void FanSystem::nodeAdded(const NodePtr& node) { answerOnOff<Fan>(node->fan->switchSignal, this); }
//   void FanSystem::nodeRemoved(const NodePtr& node) { node->fan->switchSignal.remove(this); }
//
// A system writes its own handler only where a command means more than the toggle.

// (the entity, the command word)
using SwitchSignal = platform::ecs::Signal<std::shared_ptr<platform::ecs::Entity>, std::string>;

namespace switchCommand {
// Turns the component off when it is on, and on when it is off.
inline constexpr std::string_view onOff = "on/off";
// Swaps an animation between its "idle" and "off" labels.
inline constexpr std::string_view idleOff = "idle/off";
// Sends a path follower back the way it came.
inline constexpr std::string_view directional = "directional";
}  // namespace switchCommand

// Subscribes, under owner, the plain answer to "on/off": the entity's C toggles its bEnabled.
// Other commands, and an entity without C, change nothing.
template <class C>
void answerOnOff(SwitchSignal& signal, const platform::ecs::ListenerKey& owner) {
    signal.add(owner, [](const std::shared_ptr<platform::ecs::Entity>& entity, const std::string& command) {
        if (command != switchCommand::onOff) return;
        if (const auto component = entity ? entity->get<C>() : nullptr)
            component->bEnabled = !component->bEnabled;
    });
}

}  // namespace brenvale::components
