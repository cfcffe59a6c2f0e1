#pragma once

#include <memory>
#include <string>

#include "brenvale/node/InputNode.h"
#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/ClickableNode.h"
#include "platform/ecs/NodeList.h"

namespace game::systems::ui {

// Finds the topmost clickable under the pointer and signals its press on the first frame of
// each press. Hover and leave are never signalled.
//
// The hit-test pass runs on every frame while the pointer is down, and on every frame before
// the input record's first press or release; topMost keeps the result of the last pass while
// the pointer is up, so game code can tell a press on a button from a touch on the field.
class ClickableSystem : public brenvale::systems::SubscribingSystem<nodes::ClickableNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Node = nodes::ClickableNode;

    // The pointer hits a box when it, or one of the four points this far off diagonally, lies
    // strictly inside: a fingertip is not a point.
    static constexpr double kFingerReach = 10;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The clickable found under the pointer by the latest pass, or null. It belongs to the class
    // and outlives the system at a state change; it never keeps its entity alive.
    static EntityPtr topMost() { return topMost_.lock(); }

    // Does nothing while the clickable is "off" or "transition", or already in newState.
    // Otherwise stores newState ("out" for "down": a press leaves the state idle), then sends
    // the signal named newState + "Signal" when there is one, so that a listener's own state
    // change stands.
    static void changeState(const EntityPtr& entity, const std::string& newState);

    // Whether the pointer (px, py) hits the clickable: its drawable's box, scaled and turned
    // about its own centre. A sprite that is transparent, has no drawable or is scaled
    // negatively is never hit; visibility is not consulted.
    static bool hitTest(const Node& node, double px, double py);

    // While false the frame update does nothing and topMost keeps its value.
    bool bActive = true;

    std::shared_ptr<platform::ecs::NodeList<brenvale::node::InputNode>> inputNodes;

private:
    void nodeAdded(const NodePtr& node) override;

    static std::weak_ptr<platform::ecs::Entity> topMost_;
};

}  // namespace game::systems::ui
