/*
 * Hooks a receiver's touch signal when its node appears and unhooks it when the node goes; the
 * static touch handler keeps no state between calls. For each touch it settles which body
 * collects, moves the amount into the receiver's totals and announces it. Its answer to the
 * physics step is left in preFlag of the entity that raised the signal: accept for an ordinary
 * contact, ignore for a pickup.
 */
#include "game/systems/custom/CollectableReceiverSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "brenvale/components/Collisions.h"
#include "game/components/Collectable.h"
#include "game/systems/custom/CombatServices.h"

namespace game::systems::custom {

using brenvale::components::Collisions;
using brenvale::components::ContactVerdict;
using components::Collectable;
using components::CollectableReceiver;

void CollectableReceiverSystem::nodeAdded(const NodePtr& node) {
    node->collisions->touchSignal.add(this, &touch);
    brenvale::components::answerOnOff<CollectableReceiver>(node->collectableReceiver->switchSignal, this);
}

void CollectableReceiverSystem::nodeRemoved(const NodePtr& node) {
    // Both listeners were added under this as their key, so the key alone takes them off.
    node->collisions->touchSignal.remove(this);
    node->collectableReceiver->switchSignal.remove(this);
}

void CollectableReceiverSystem::touch(const EntityPtr& self, const EntityPtr& other) {
    const auto collisions = self && other ? self->get<Collisions>() : nullptr;
    if (!collisions) return;
    // Which side collects which: an entity that is both a collectable and a receiver is collected by
    // another receiver it touches.
    EntityPtr receiverEntity = self;
    EntityPtr collectableEntity = other;
    std::shared_ptr<Collectable> collectable = self->get<Collectable>();
    // With a coin as self and a receiver as other, the roles swap. If other is no receiver, self's
    // own collectable is dropped and other's is looked up instead.
    if (collectable && other->has<CollectableReceiver>())
        std::swap(receiverEntity, collectableEntity);
    else
        collectable = other->get<Collectable>();
    const auto receiver = receiverEntity->get<CollectableReceiver>();
    // A disabled receiver, or one without totals, is solid to the collectable, and the amount
    // stays in it for a later touch.
    if (!collectable || !receiver || !receiver->bEnabled || !receiver->types) {
        collisions->preFlag = ContactVerdict::accept;
        return;
    }
    objects::CollectableTypes& totals = *receiver->types;
    static const std::string noType;
    const std::string& type = collectable->type ? collectable->type->type : noType;
    const auto found = std::find(totals.types.begin(), totals.types.end(), type);
    // A type the totals do not list is refused in the same way, its amount untouched.
    if (found == totals.types.end()) {
        collisions->preFlag = ContactVerdict::accept;
        return;
    }
    // Zeroed before anyone hears of it, so that nothing reached from here can count it again.
    const double amount = std::exchange(collectable->amount, 0.0);
    // Removal is only queued, so the body can touch again before it goes. Its amount is then 0:
    // nothing is counted or played twice, yet the contact is still ignored.
    if (amount != 0) {
        const auto k = static_cast<std::size_t>(found - totals.types.begin());
        // A document may give fewer totals than names: the missing ones start at 0.
        if (totals.values.size() <= k) totals.values.resize(k + 1, 0.0);
        totals.values[k] += amount;
        // Sent after the total has grown, so a listener that reads the totals sees this pickup
        // included.
        receiver->receivedSignal.dispatch(receiverEntity, type, amount);
        CombatServices::effectAt(CombatServices::nameOf(collectable->collectedFX), collectableEntity);
        CombatServices::sound(collectableEntity, CombatServices::keyOf(collectable->soundData));
        CombatServices::remove(collectableEntity);
    }
    collisions->preFlag = ContactVerdict::ignore;
}

}  // namespace game::systems::custom
