#pragma once

#include <memory>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/ExploderNode.h"

namespace game::systems::custom {

// Sets an exploder off when its entity's Health dies: every non-static body with a shape in the blast
// circle (of a listed collision group, or without Collisions) is pushed along the line from the centre,
// gets the effect and the sound, and, if it receives damage, the exploder's damage types. The blast
// runs inside the death that caused it, so one set off by another completes before the outer one
// goes on. Each death blows it up once, but a death inside its own blast sets off nothing, so a chain
// always ends.
class ExploderSystem : public brenvale::systems::SubscribingSystem<nodes::ExploderNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    ExploderSystem() = default;
    ~ExploderSystem() override { detach(); }

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    static void explode(const EntityPtr& entity);
};

}  // namespace game::systems::custom
