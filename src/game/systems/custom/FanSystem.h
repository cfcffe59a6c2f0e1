#pragma once

#include <memory>
#include <string>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/FanNode.h"

namespace game::systems::custom {

// Gives every fan its impulse giver while the fan is in the engine: taken from the giver's pool, placed
// in front of the fan's top edge (behind its bottom edge for a negative push), turned as the fan, with
// the fan's push and enabled state. Answers "on/off", passing it on to the giver.
class FanSystem : public brenvale::systems::SubscribingSystem<nodes::FanNode> {
public:
    FanSystem() = default;
    ~FanSystem() override { detach(); }

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    static void addImpulseGiver(nodes::FanNode& node);
    static void switchHandler(nodes::FanNode& node, const std::string& command);
};

}  // namespace game::systems::custom
