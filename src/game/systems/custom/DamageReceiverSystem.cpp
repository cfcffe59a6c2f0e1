/*
 * Answers the damage signals of each DamageReceiver. A contact request goes through getDamage,
 * which matches the two damage lists and dispatches the sum on the receiver's own
 * changeHealthSignal; the listener added here hands it to passToHealth. A contactless request is
 * summed by getDamageContactless and goes to passToHealth directly. The handlers are static and
 * work only on the entities they are given, so a request may start inside another one.
 */
#include "game/systems/custom/DamageReceiverSystem.h"

#include <cmath>
#include <string>

#include "game/components/DamageInflictor.h"
#include "game/systems/custom/CombatServices.h"

namespace game::systems::custom {

using brenvale::objects::DamageTypes;
using components::DamageInflictor;
using components::DamageReceiver;
using components::Health;

namespace {

// A document may leave parts of an entry out and code may leave the lists uneven: what is missing
// plays nothing and weighs nothing (a missing factor read as NaN would make the receiver immortal).
const std::string& fxOf(const DamageTypes& types, std::size_t i) {
    // Static because a reference is returned, which must still be valid after the call.
    static const std::string none = "none";
    return i < types.fx.size() ? types.fx[i] : none;
}

const std::string& soundOf(const DamageTypes& types, std::size_t i) {
    static const std::string none = "none";
    return i < types.sounds.size() ? types.sounds[i] : none;
}

// A missing or NaN factor becomes 0, so it cancels its own pair but leaves the rest of the sum
// intact.
double modifierOf(const DamageTypes& types, std::size_t i) {
    return i < types.modifiers.size() && !std::isnan(types.modifiers[i]) ? types.modifiers[i] : 0;
}

// How much the inflictor's velocity changed since the end of the previous frame.
double speedChange(const platform::ecs::Entity& entity, const DamageInflictor& inflictor) {
    // The length of the difference, not the difference of the lengths, so a bounce counts in full:
    // from (0, 5) to (0, -3) the change is 8, though the speed fell by only 2.
    const platform::physics::Vec2 now = CombatServices::velocityOf(entity);
    return std::hypot(now.x - inflictor.prevVelocityX, now.y - inflictor.prevVelocityY);
}

}  // namespace

void DamageReceiverSystem::nodeAdded(const NodePtr& node) {
    DamageReceiver& receiver = *node->damageReceiver;
    receiver.getDamageSignal.add(this, &getDamage);
    receiver.getDamageContactlessSignal.add(this, &getDamageContactless);
    // Health is reached through this signal, so other listeners on it also learn of contact damage
    // and who caused it.
    receiver.changeHealthSignal.add(
        this, [](const EntityPtr& entity, double damage, const EntityPtr&) { passToHealth(entity, damage); });
    brenvale::components::answerOnOff<DamageReceiver>(receiver.switchSignal, this);
}

void DamageReceiverSystem::nodeRemoved(const NodePtr& node) {
    DamageReceiver& receiver = *node->damageReceiver;
    receiver.getDamageSignal.remove(this);
    receiver.getDamageContactlessSignal.remove(this);
    receiver.changeHealthSignal.remove(this);
    receiver.switchSignal.remove(this);
}

void DamageReceiverSystem::getDamage(const EntityPtr& receiverEntity, const EntityPtr& inflictorEntity) {
    const auto receiver = receiverEntity ? receiverEntity->get<DamageReceiver>() : nullptr;
    const auto inflictor = inflictorEntity ? inflictorEntity->get<DamageInflictor>() : nullptr;
    // The inflictor's own bEnabled is not tested here; DamageInflictorSystem does that before it
    // dispatches.
    if (!receiver || !receiver->bEnabled || !inflictor) return;
    // Held through the loop: the lists' owners could replace them from a listener further down.
    const std::shared_ptr<const DamageTypes> taken = receiver->damageTypes;
    const std::shared_ptr<const DamageTypes> dealt = inflictor->damageTypes;
    if (!taken || !dealt) return;
    double damage = 0;
    // Every entry is compared with every other, so a name that stands twice in one list is
    // counted, and its effects requested, twice.
    for (std::size_t i = 0; i < taken->size(); ++i) {
        for (std::size_t j = 0; j < dealt->size(); ++j) {
            if (taken->types[i] != dealt->types[j]) continue;
            // A dealt factor of 10 and a taken factor of 0.5 add 5. For "contact" that 5 is
            // multiplied by the change of velocity, so a change of 8 adds 40. A product of 0 adds
            // nothing, yet the pair's effects and sounds below are still requested.
            const double factors = modifierOf(*dealt, j) * modifierOf(*taken, i);
            if (taken->types[i] != "contact")
                damage += factors;
            else if (factors != 0)
                damage += speedChange(*inflictorEntity, *inflictor) * factors;
            CombatServices::effectAt(fxOf(*taken, i), receiverEntity);
            CombatServices::effectAt(fxOf(*dealt, j), inflictorEntity);
            CombatServices::sound(receiverEntity, soundOf(*taken, i));
            CombatServices::sound(inflictorEntity, soundOf(*dealt, j));
        }
    }
    // Sent once after all pairs, so a contact changes the health in one go. A sum of 0 is held
    // back, since even an empty change would make HealthSystem report it and test for death again.
    // A negative sum passes and raises the health.
    if (damage != 0) receiver->changeHealthSignal.dispatch(receiverEntity, damage, inflictorEntity);
}

void DamageReceiverSystem::getDamageContactless(const EntityPtr& receiverEntity,
                                                const DamageTypesPtr& types) {
    const auto receiver = receiverEntity ? receiverEntity->get<DamageReceiver>() : nullptr;
    if (!receiver || !receiver->bEnabled || !types) return;
    const std::shared_ptr<const DamageTypes> taken = receiver->damageTypes;
    if (!taken) return;
    double damage = 0;
    for (std::size_t i = 0; i < taken->size(); ++i) {
        for (std::size_t j = 0; j < types->size(); ++j) {
            if (taken->types[i] != types->types[j]) continue;
            // The taken factor is left out: a given 30 counts as 30 even if the receiver's own
            // factor is 0.5. "contact" gets no special treatment, as there is no inflictor whose
            // velocity could be read.
            damage += modifierOf(*types, j);
            // The receiver's own reaction to the type that hit it.
            CombatServices::effectAt(fxOf(*taken, i), receiverEntity);
            CombatServices::sound(receiverEntity, soundOf(*taken, i));
        }
    }
    if (damage != 0) passToHealth(receiverEntity, damage);
}

// A receiver without Health drops the damage quietly; its effects have been requested by then.
void DamageReceiverSystem::passToHealth(const EntityPtr& receiver, double damage) {
    if (const auto health = receiver ? receiver->get<Health>() : nullptr)
        health->changeHealthSignal.dispatch(receiver, damage);
}

}  // namespace game::systems::custom
