#include "game/scripts/AttackerOperations.h"

#include "brenvale/components/Behaviour.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/components/Health.h"

namespace game::scripts {

using brenvale::utils::PhysicsOperations;

AttackerOperations* AttackerOperations::of(const platform::ecs::Entity& entity) {
    const auto behaviour = entity.get<brenvale::components::Behaviour>();
    return behaviour ? dynamic_cast<AttackerOperations*>(behaviour->script_class().get()) : nullptr;
}

void AttackerOperations::forEachIn(double left, double top, double right, double bottom,
                                   const std::function<void(const EntityPtr&, AttackerOperations&)>& fn) {
    // The query takes the larger y first.
    PhysicsOperations::queryAABB(left, bottom, right, top, [&fn](const EntityPtr& found) {
        const auto body = found->get<brenvale::components::RigidBody>();
        if (!body || !body->hasBody() || !found->get<components::Health>()) return;
        if (PhysicsOperations::getWorld().type(body->body) != platform::physics::BodyType::Kinematic) return;
        // The player's script answers none of the operations, so the player never counts.
        if (AttackerOperations* const ops = of(*found)) fn(found, *ops);
    });
}

}  // namespace game::scripts
