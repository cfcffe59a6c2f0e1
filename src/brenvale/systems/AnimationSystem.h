#pragma once

#include <memory>
#include <string>

#include "brenvale/components/Animation.h"
#include "brenvale/node/AnimationNode.h"
#include "brenvale/systems/SubscribingSystem.h"

namespace brenvale::systems {

// Steps every sprite's flip-book animation by the application's fixed time step, sets the
// sprite's drawable every frame, loops or stops at a label's end and signals the end, and
// answers the switch commands "on/off" (pause toggles) and "idle/off" (swap the two labels).
class AnimationSystem : public SubscribingSystem<node::AnimationNode> {
public:
    using Animation = components::Animation;

    // Seconds per frame of an animation whose defaults the system fills.
    static constexpr double defaultFramerate = 0.033;

    ~AnimationSystem() override { detach(); }

    void update(double time) override;

    // Starts the label from its first frame. framerate: above 0 becomes the frame duration,
    // exactly -1 the default one, anything else keeps it. A label the controller lacks (or no
    // controller) changes nothing.
    static void playAnim(Animation& animation, const std::string& label, bool loop, double framerate = 0);

    // While false nothing advances and no drawable is set.
    bool bActive = true;

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
    static void switchCommand(Animation& animation, const std::string& command);
    static void step(node::AnimationNode& node);
    static void advance(node::AnimationNode& node);
    static void show(node::AnimationNode& node);
};

}  // namespace brenvale::systems
