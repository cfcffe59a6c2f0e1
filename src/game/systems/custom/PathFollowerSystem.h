#pragma once

#include <memory>
#include <string>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/PathFollowerNode.h"

namespace game::systems::custom {

// Moves every enabled follower speed pixels per frame along its waypoints, measured from where the physics
// step left it: a body as a kinematic body, through its velocity, so that it pushes what it meets; a sprite
// through its Transform. A waypoint counts as passed only when the frame's distance reaches beyond it; the
// rest of the distance is then spent heading from the follower's position to the next waypoint. At an end
// the follower wraps around (bLoop), turns back (bRepeat) or stops there and disables itself. Answers
// "on/off" (toggle, stopping a body at once) and "directional" (enable and reverse).
class PathFollowerSystem : public brenvale::systems::SubscribingSystem<nodes::PathFollowerNode> {
public:
    PathFollowerSystem() = default;
    ~PathFollowerSystem() override { detach(); }

    void update(double time) override;

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    static void follow(nodes::PathFollowerNode& node);
    static void switchHandler(nodes::PathFollowerNode& node, const std::string& command);
};

}  // namespace game::systems::custom
