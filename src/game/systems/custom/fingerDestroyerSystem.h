#pragma once

#include <memory>

#include "brenvale/node/InputNode.h"
#include "brenvale/objects/DamageTypes.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace game::systems::custom {

// On the first frame of a press, hits every damage receiver with a body in the 20 x 20 box around the
// pointer with the single damage type "finger" (factor 100). A held press does not hit again.
class fingerDestroyerSystem : public platform::ecs::System {
public:
    fingerDestroyerSystem();

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // Cleared by the application during a screen change; a new system starts active.
    bool bActive = true;

private:
    std::shared_ptr<platform::ecs::NodeList<brenvale::node::InputNode>> inputNodes_;
    // Built once: the hits of every press share it.
    const std::shared_ptr<const brenvale::objects::DamageTypes> fingerTypes_;
};

}  // namespace game::systems::custom
