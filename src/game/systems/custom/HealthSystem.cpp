/*
 * Runs the life of a Health through its signals: every change, including the one kill sends,
 * arrives at changeHealth, which updates the values, reports them and then decides on death.
 */
#include "game/systems/custom/HealthSystem.h"

#include <string>

#include "game/systems/custom/CombatServices.h"

namespace game::systems::custom {

using components::Health;

bool HealthSystem::kill(const EntityPtr& entity) {
    const auto health = entity ? entity->get<Health>() : nullptr;
    if (!health) return false;
    // Goes through the signal, so a kill is reported like other damage: with curHealth 30 it sends
    // 30.
    health->changeHealthSignal.dispatch(entity, health->curHealth);
    return true;
}

void HealthSystem::nodeAdded(const NodePtr& node) {
    Health& health = *node->health;
    health.changeHealthSignal.add(
        this, [this](const EntityPtr& entity, double amount) { changeHealth(entity, amount); });
    health.switchSignal.add(this, [](const EntityPtr& entity, const std::string& command) {
        if (command == brenvale::components::switchCommand::onOff) kill(entity);
    });
}

void HealthSystem::nodeRemoved(const NodePtr& node) {
    Health& health = *node->health;
    health.changeHealthSignal.remove(this);
    health.switchSignal.remove(this);
    // Scripts and exploders subscribe again when the entity next joins the engine.
    health.deathSignal.removeAll();
}

void HealthSystem::changeHealth(const EntityPtr& entity, double amount) {
    // Held for the whole call: a listener may take the component off its entity.
    const std::shared_ptr<Health> health = entity ? entity->get<Health>() : nullptr;
    if (!health) return;
    health->prevHealth = health->curHealth;
    // A negative amount heals, with no upper limit applied here.
    health->curHealth -= amount;
    health->healthIsChangedSignal.dispatch(entity, amount);
    // Tested after the report, so a listener that restores health can still prevent the death.
    // Written as a negation, it lets a NaN health count as alive.
    if (!(health->curHealth <= 0)) return;
    // Before the removal is queued, so listeners such as the exploder still find the entity's
    // components.
    health->deathSignal.dispatch(entity);
    CombatServices::effectAt(CombatServices::nameOf(health->killFX), entity);
    CombatServices::sound(entity, CombatServices::keyOf(health->killSound));
    if (health->bKill) CombatServices::remove(entity);
}

}  // namespace game::systems::custom
