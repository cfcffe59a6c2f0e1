#include "game/systems/custom/ExploderSystem.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "brenvale/components/Collisions.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/components/DamageReceiver.h"
#include "game/components/Health.h"
#include "game/systems/custom/CombatServices.h"
#include "game/systems/custom/HealthSystem.h"

namespace game::systems::custom {

using brenvale::components::Collisions;
using brenvale::components::RigidBody;
using brenvale::utils::PhysicsOperations;
using components::Exploder;
using platform::physics::BodyId;
using platform::physics::Vec2;

void ExploderSystem::nodeAdded(const NodePtr& node) {
    if (const auto health = node->entity->get<components::Health>()) health->deathSignal.add(this, &explode);
    node->exploder->switchSignal.add(this, [](const EntityPtr& entity, const std::string& command) {
        if (command == brenvale::components::switchCommand::onOff) HealthSystem::kill(entity);
    });
}

void ExploderSystem::nodeRemoved(const NodePtr& node) {
    if (const auto health = node->entity->get<components::Health>()) health->deathSignal.remove(this);
    node->exploder->switchSignal.remove(this);
}

void ExploderSystem::explode(const EntityPtr& entity) {
    // Everything of this blast stays in the call: another blast may run inside it.
    const auto exploder = entity->get<Exploder>();
    const auto transform = entity->get<brenvale::components::Transform>();
    if (!exploder || !transform || exploder->bExploding || !(exploder->radius > 0)) return;
    exploder->bExploding = true;
    const struct Done {
        Exploder& exploder;
        ~Done() { exploder.bExploding = false; }
    } done{*exploder};
    const Vec2 centre{transform->x, transform->y};
    platform::physics::World& world = PhysicsOperations::getWorld();
    // A copy: the world's list is overwritten by the queries of blasts set off from here.
    const std::vector<BodyId> found = world.queryCircle(centre, exploder->radius);
    for (const BodyId body : found) {
        const EntityPtr other = PhysicsOperations::entityOf(body);
        // Bodies the engine builds for joints carry no entity.
        if (!other || other == entity || !other->has<RigidBody>()) continue;
        if (world.type(body) == platform::physics::BodyType::Static) continue;
        const auto collisions = other->get<Collisions>();
        if (collisions) {
            const std::string_view group = collisions->collisionGroup
                                               ? std::string_view(collisions->collisionGroup->group)
                                               : std::string_view();
            if (!exploder->collisionTypes || !exploder->collisionTypes->contains(group)) continue;
        }
        const Vec2 position = world.position(body);
        const Vec2 d{position.x - centre.x, position.y - centre.y};
        const double distance = std::hypot(d.x, d.y);
        // A body at the very centre has no direction to be pushed in; the blast reaches it all the same.
        if (distance > 0) {
            // Negative beyond the radius: a body whose shape reaches in from outside is pulled.
            const double magnitude = exploder->bUseDistance
                                         ? exploder->impulse * (1 - distance / exploder->radius)
                                         : exploder->impulse;
            world.applyImpulseAtWorldPoint(body, {d.x / distance * magnitude, d.y / distance * magnitude},
                                           position);
        }
        CombatServices::effect(CombatServices::nameOf(exploder->specialFX), centre.x, centre.y);
        CombatServices::sound(entity, CombatServices::keyOf(exploder->soundData));
        if (!collisions) continue;
        if (const auto receiver = other->get<components::DamageReceiver>())
            receiver->getDamageContactlessSignal.dispatch(other, exploder->damageTypes);
    }
}

}  // namespace game::systems::custom
