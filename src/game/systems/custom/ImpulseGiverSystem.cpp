/*
 * Pushes bodies that touch a giver and lets them pass through it. The touch handler runs during
 * the physics step and notes each giver and body pair in pushed_, so that a pair gets one push
 * however many touches are reported; update clears the notes and counts down the sound timers.
 */
#include "game/systems/custom/ImpulseGiverSystem.h"

#include <algorithm>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/systems/custom/CombatServices.h"
#include "game/systems/custom/GadgetServices.h"

namespace game::systems::custom {

using brenvale::BrenApp;
using brenvale::components::Collisions;
using brenvale::components::ContactVerdict;
using components::ImpulseGiver;

void ImpulseGiverSystem::nodeAdded(const NodePtr& node) {
    node->collisions->touchSignal.add(this, &ImpulseGiverSystem::flowTouchHandler);
    ImpulseGiver* const giver = node->impulseGiver.get();
    giver->switchSignal.add(this, [giver](const EntityPtr& entity, const std::string& command) {
        if (command != brenvale::components::switchCommand::onOff) return;
        giver->bEnabled = !giver->bEnabled;
        if (entity) GadgetServices::playSwitched(*entity, giver->bEnabled);
    });
}

// Both handlers must go: one is bound to this system, the other holds a plain pointer to the
// giver.
void ImpulseGiverSystem::nodeRemoved(const NodePtr& node) {
    node->collisions->touchSignal.remove(this, &ImpulseGiverSystem::flowTouchHandler);
    node->impulseGiver->switchSignal.remove(this);
}

void ImpulseGiverSystem::flowTouchHandler(const EntityPtr& self, const EntityPtr& other) {
    // Never solid, also while disabled.
    self->find<Collisions>()->preFlag = ContactVerdict::ignore;
    // The verdict is set on both sides, so the contact is ignored from whichever one it is read.
    if (auto* const otherCollisions = other->find<Collisions>())
        otherCollisions->preFlag = ContactVerdict::ignore;
    ImpulseGiver& giver = *self->find<ImpulseGiver>();
    // Leaves before the pair is noted, so a giver switched on before the next update can still
    // push this body.
    if (!giver.bEnabled) return;
    const platform::physics::BodyId body = GadgetServices::bodyOf(*other);
    const bool again = std::any_of(pushed_.begin(), pushed_.end(),
                                   [&](const Push& p) { return p.giver == self.get() && p.body == body; });
    if (again) return;
    // The raw pointer serves only for comparison and is dropped at the next update.
    pushed_.push_back({self.get(), body});

    platform::physics::World& world = brenvale::utils::PhysicsOperations::getWorld();
    // The push follows the giver's body as it turns.
    giver.impulse = GadgetServices::up(giver.impulseValue, world.angle(GadgetServices::bodyOf(*self)));
    // With impulseValue 10 the push is (0, -10) at angle 0 and (10, 0) after a quarter turn
    // clockwise.
    world.applyImpulseAtWorldPoint(body, giver.impulse, world.position(body));
    if (giver.bUseAnim)
        if (auto* const animation = self->find<brenvale::components::Animation>())
            brenvale::systems::AnimationSystem::playAnim(*animation, "impulseGiver", false);
    CombatServices::effectAt(CombatServices::nameOf(giver.specialFX), self);
    // Only the sound is held back by the timer; the animation and the effect go with each push.
    // Several bodies entering together thus cause one sound.
    if (giver.soundTimeout <= 0) {
        CombatServices::sound(self, CombatServices::keyOf(giver.soundData));
        giver.soundTimeout = kSoundFrames * BrenApp::timeStep;
    }
}

void ImpulseGiverSystem::update(double) {
    // Cleared before the check for nodes, so no pair is carried over even when there is no giver
    // left. A body still touching can then be pushed again in the next step.
    pushed_.clear();
    if (!nodes) return;
    for (const NodePtr& node : *nodes) {
        ImpulseGiver& giver = *node->impulseGiver;
        // Runs for disabled givers too, so the wait goes on while they are off.
        if (giver.soundTimeout > 0) giver.soundTimeout -= BrenApp::timeStep;
    }
}

}  // namespace game::systems::custom
