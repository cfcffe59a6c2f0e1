#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/ImpulseGiverNode.h"
#include "platform/physics/Types.h"

namespace game::systems::custom {

// Pushes every body passing through an enabled impulse giver along the giver's current up direction, at
// each physics step of the contact; a giver is never solid. Its sound is heard at most once every ten
// frames. Answers "on/off".
class ImpulseGiverSystem : public brenvale::systems::SubscribingSystem<nodes::ImpulseGiverNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    // The frames a giver's push stays silent after it sounded.
    static constexpr int kSoundFrames = 10;

    ImpulseGiverSystem() = default;
    ~ImpulseGiverSystem() override { detach(); }

    // After the physics step: counts the sound timers down and forgets the step's pushes.
    void update(double time) override;

protected:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;

private:
    void flowTouchHandler(const EntityPtr& self, const EntityPtr& other);

    // The (giver, body) pairs pushed in the current step. The world asks about every touching pair of
    // shapes, and a body of several shapes is still pushed once per step.
    struct Push {
        const platform::ecs::Entity* giver;
        platform::physics::BodyId body;
    };
    std::vector<Push> pushed_;
};

}  // namespace game::systems::custom
