/*
 * Carries a body between paired teleporters in two stages. The touch handler, attached to each
 * node's collisions, decides whether the contact counts, cancels the collision, finds the partner
 * and schedules a tween call; move, run by that call, writes position and velocity to the physics
 * world. Between the stages the body is listed in inTransit_, which the handler reads to refuse a
 * second booking and the call clears. Both entities cross the gap as weak pointers, so move has to
 * look everything up again.
 */
#include "game/systems/custom/TeleporterSystem.h"

#include <algorithm>
#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/systems/custom/CombatServices.h"
#include "game/systems/custom/GadgetServices.h"

namespace game::systems::custom {

using brenvale::BrenApp;
using brenvale::components::Collisions;
using brenvale::components::ContactVerdict;
using brenvale::components::EditorProperties;
using brenvale::components::Transform;
using components::Teleporter;
using platform::physics::Vec2;

// The scheduled calls capture this, so they are cancelled before the members go. Virtual calls
// made from this destructor still reach the overrides of this class, which they would not from the
// base destructor.
TeleporterSystem::~TeleporterSystem() {
    BrenApp::tweens.killTweensOf(this);
    detach();
}

void TeleporterSystem::removeFromEngine(platform::ecs::Engine& engine) {
    BrenApp::tweens.killTweensOf(this);
    // The cancelled calls would have erased their own keys. Left in the list, those bodies would
    // be refused by the touch handler if the system were added to an engine again.
    inTransit_.clear();
    SubscribingSystem::removeFromEngine(engine);
}

void TeleporterSystem::nodeAdded(const NodePtr& node) {
    node->collisions->touchSignal.add(this, &TeleporterSystem::teleporterTouchHandler);
    nodes::TeleporterNode* const teleporter = node.get();
    // The slot holds a bare pointer to the node, so it must not outlive it: nodeRemoved takes it
    // off again.
    node->teleporter->switchSignal.add(this, [teleporter](const EntityPtr&, const std::string& command) {
        if (command != brenvale::components::switchCommand::onOff) return;
        Teleporter& t = *teleporter->teleporter;
        // Only later contacts feel the switch. A move already scheduled still happens, because
        // move does not look at bEnabled.
        t.bEnabled = !t.bEnabled;
        GadgetServices::playSwitched(*teleporter->entity, t.bEnabled);
    });
}

void TeleporterSystem::nodeRemoved(const NodePtr& node) {
    node->collisions->touchSignal.remove(this, &TeleporterSystem::teleporterTouchHandler);
    node->teleporter->switchSignal.remove(this);
}

void TeleporterSystem::teleporterTouchHandler(const EntityPtr& self, const EntityPtr& other) {
    Collisions& mouth = *self->find<Collisions>();
    const auto* const otherCollisions = other->find<Collisions>();
    // Bodies that do not take contacts from the teleporter's group meet it as usual.
    if (!otherCollisions || !otherCollisions->collideWith || !mouth.collisionGroup ||
        !otherCollisions->collideWith->contains(mouth.collisionGroup->group))
        return;
    const Teleporter& entry = *self->find<Teleporter>();
    // Leaves before the verdicts are set, so a touch on another shape of the teleporter is not
    // cancelled here.
    if (entry.bUseShape && mouth.shape_id != kMouthShape) return;
    // Set on both sides before the checks below, so a body also passes through a teleporter that
    // is disabled, exit-only or without a partner.
    mouth.preFlag = ContactVerdict::ignore;
    other->find<Collisions>()->preFlag = ContactVerdict::ignore;
    if (entry.bOut || !entry.bEnabled) return;
    const auto* const properties = self->find<EditorProperties>();
    // Without this, teleporters with an empty id would match one another in partnerOf.
    if (!properties || properties->id.empty()) return;
    const EntityPtr exit = partnerOf(*self, properties->id);
    if (!exit) return;
    if (std::find(inTransit_.begin(), inTransit_.end(), other.get()) != inTransit_.end()) return;
    inTransit_.push_back(other.get());
    BrenApp::tweens.delayedCall(
        platform::tween::Target(this, alive_), kMoveDelay,
        [this, key = other.get(), body = std::weak_ptr(other), to = std::weak_ptr(exit)] {
            // The key is a plain address, compared but never dereferenced, as the body may be gone
            // by now. It is erased before move, so an early return there does not leave the body
            // barred.
            std::erase(inTransit_, key);
            move(body, to);
        });
    // The entry's effect and sound play at the contact; the exit's follow in move, once the body
    // has arrived.
    CombatServices::effectAt(CombatServices::nameOf(entry.specialFX), self);
    CombatServices::sound(self, CombatServices::keyOf(entry.soundData));
}

// Takes the first match in list order, whether or not it is enabled. With A, B and C sharing an id
// in that order, A leads to B, while B and C both lead to A.
TeleporterSystem::EntityPtr TeleporterSystem::partnerOf(const platform::ecs::Entity& teleporter,
                                                        const std::string& id) const {
    for (const NodePtr& node : *nodes) {
        if (node->entity.get() == &teleporter) continue;
        const auto* const properties = node->entity->find<EditorProperties>();
        if (properties && properties->id == id) return node->entity;
    }
    return nullptr;
}

void TeleporterSystem::move(const std::weak_ptr<platform::ecs::Entity>& body,
                            const std::weak_ptr<platform::ecs::Entity>& exit) {
    const EntityPtr traveller = body.lock();
    const EntityPtr to = exit.lock();
    // A body or an exit that has left the engine since the contact goes nowhere.
    if (!traveller || !to || !BrenApp::engine->contains(traveller) || !BrenApp::engine->contains(to)) return;
    const auto* const at = to->find<Transform>();
    const auto* const partner = to->find<Teleporter>();
    platform::physics::World& world = brenvale::utils::PhysicsOperations::getWorld();
    const platform::physics::BodyId id = GadgetServices::bodyOf(*traveller);
    if (!at || !partner || !world.exists(id)) return;
    world.setPosition(id, {at->x, at->y});
    Vec2 v = world.velocity(id);
    // With invertDirMul 2, a velocity of (3, -4) becomes (-6, 8).
    if (partner->bInvertDir) v = {-v.x * partner->invertDirMul, -v.y * partner->invertDirMul};
    // By the exit's own rotation, not by its difference from the entry's.
    const double c = std::cos(at->rotation);
    const double s = std::sin(at->rotation);
    // A plain rotation in radians, which keeps the speed: at a quarter turn c is 0 and s is 1, so
    // (5, 0) becomes (0, 5).
    world.setVelocity(id, {v.x * c - v.y * s, v.x * s + v.y * c});
    CombatServices::effectAt(CombatServices::nameOf(partner->specialFX), to);
    CombatServices::sound(to, CombatServices::keyOf(partner->soundData));
}

}  // namespace game::systems::custom
