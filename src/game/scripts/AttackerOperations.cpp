/*
 * Finds the attackers in a box by asking the physics world for bodies and sifting them by health,
 * body type and script. Both walks share firstIn.
 */
#include "game/scripts/AttackerOperations.h"

#include <vector>

#include "brenvale/components/Behaviour.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/components/Health.h"

namespace game::scripts {

using brenvale::utils::PhysicsOperations;

AttackerOperations* AttackerOperations::of(const platform::ecs::Entity& entity) {
    const auto behaviour = entity.get<brenvale::components::Behaviour>();
    // The cast goes sideways from the script to this interface, and a missing script yields null.
    // The caller does not own the result.
    return behaviour ? dynamic_cast<AttackerOperations*>(behaviour->script_class().get()) : nullptr;
}

bool AttackerOperations::firstIn(double left, double top, double right, double bottom,
                                 const std::function<bool(const EntityPtr&, AttackerOperations&)>& fn) {
    // The query takes the larger y first; its list is held, since fn may query again.
    const PhysicsOperations::HeldResult found(PhysicsOperations::bodiesInAABB(left, bottom, right, top));
    // Top is the smaller y here, since y grows downwards.
    auto& world = PhysicsOperations::getWorld();
    for (const PhysicsOperations::BodyId body : found.bodies()) {
        const EntityPtr entity = PhysicsOperations::entityOf(body);
        if (!entity || !entity->get<components::Health>()) continue;
        // Existence is tested at each turn, since fn may have destroyed a body that the query had
        // already listed.
        if (!world.exists(body) || world.type(body) != platform::physics::BodyType::Kinematic) continue;
        // The player's script answers none of the operations, so the player never counts.
        AttackerOperations* const ops = of(*entity);
        // The local shared pointer keeps the entity alive while fn runs.
        if (ops && fn(entity, *ops)) return true;
    }
    return false;
}

void AttackerOperations::forEachIn(double left, double top, double right, double bottom,
                                   const std::function<void(const EntityPtr&, AttackerOperations&)>& fn) {
    // Returning false each time keeps firstIn going to the end of the list.
    firstIn(left, top, right, bottom, [&fn](const EntityPtr& entity, AttackerOperations& ops) {
        fn(entity, ops);
        return false;
    });
}

}  // namespace game::scripts
