/*
 * Pushes each enabled gainer's body by an amount scaled to one timeStep, choosing between impulse
 * and velocity by the saved body type. The only state it touches besides the body is bEnabled,
 * toggled through the switch signal.
 */
#include "game/systems/custom/ImpulseGainerSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/systems/custom/GadgetServices.h"

namespace game::systems::custom {

using components::ImpulseGainer;

void ImpulseGainerSystem::nodeAdded(const NodePtr& node) {
    brenvale::components::answerOnOff<components::ImpulseGainer>(node->impulseGainer->switchSignal, this);
}

void ImpulseGainerSystem::nodeRemoved(const NodePtr& node) {
    node->impulseGainer->switchSignal.remove(this);
}

void ImpulseGainerSystem::update(double) {
    if (!nodes) return;
    const double step = brenvale::BrenApp::timeStep;
    platform::physics::World& world = brenvale::utils::PhysicsOperations::getWorld();
    for (const NodePtr& node : *nodes) {
        const ImpulseGainer& gainer = *node->impulseGainer;
        if (!gainer.bEnabled) continue;
        const platform::physics::BodyId body = node->rigidBody->body;
        // With impulseX 5 and a timeStep of 0.02, a kinematic body gets a velocity of 1, set
        // afresh so it does not build up. Other bodies get an impulse of 0.1 each frame, which
        // adds to the motion they have.
        if (GadgetServices::savedBodyType(*node->entity) == "kinematic")
            world.setVelocity(body, {gainer.impulseX * 10 * step, gainer.impulseY * 10 * step});
        else
            world.applyImpulseAtWorldPoint(body, {gainer.impulseX * step, gainer.impulseY * step},
                                           world.position(body));
    }
}

}  // namespace game::systems::custom
