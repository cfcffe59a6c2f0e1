#pragma once

#include <memory>
#include <string>

#include "brenvale/components/SwitchCommand.h"
#include "game/objects/CollectableTypes.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Picks up the collectables its body touches, keeping a running total per accepted type.
class CollectableReceiver : public platform::reflect::Object {
    BV_REFLECT(CollectableReceiver)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    // (the receiver, the collectable type, the amount added)
    using ReceivedSignal = platform::ecs::Signal<EntityPtr, std::string, double>;

    bool bEnabled = true;
    // The accepted type names, each with its running total.
    std::shared_ptr<objects::CollectableTypes> types = std::make_shared<objects::CollectableTypes>();

    // Run-time. Sent on each pickup.
    ReceivedSignal receivedSignal;
    // "on/off" toggles bEnabled
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
