#include "game/systems/custom/KillOnTimerSystem.h"

#include "brenvale/BrenApp.h"
#include "game/components/Health.h"
#include "game/systems/custom/CombatServices.h"
#include "game/systems/custom/HealthSystem.h"

namespace game::systems::custom {

using components::KillOnTimer;

void KillOnTimerSystem::nodeAdded(const NodePtr& node) {
    KillOnTimer& timer = *node->killOnTimer;
    timer.initialTimer = timer.timer;
    brenvale::components::answerOnOff<KillOnTimer>(timer.switchSignal, this);
}

void KillOnTimerSystem::nodeRemoved(const NodePtr& node) {
    node->killOnTimer->switchSignal.remove(this);
}

void KillOnTimerSystem::update(double) {
    if (!nodes) return;
    const double step = brenvale::BrenApp::timeStep;
    for (const NodePtr node : *nodes) {
        KillOnTimer& timer = *node->killOnTimer;
        if (!timer.bEnabled) continue;
        timer.timer -= step;
        if (timer.useAlpha)
            // The share of the initial time left. A timer that joined at 0 or below has no time to
            // share out: its sprite is gone at once rather than divided by zero.
            node->spriteRenderer->alpha =
                timer.initialTimer > 0 ? 1 - (timer.initialTimer - timer.timer) / timer.initialTimer : 0;
        if (!(timer.timer <= 0)) continue;
        if (const auto health = node->entity->get<components::Health>()) {
            health->bKill = true;
            HealthSystem::kill(node->entity);
        } else {
            CombatServices::remove(node->entity);
        }
    }
}

}  // namespace game::systems::custom
