#include "game/systems/custom/fingerDestroyerSystem.h"

#include "brenvale/utils/PhysicsOperations.h"
#include "game/components/DamageReceiver.h"

namespace game::systems::custom {

namespace {

std::shared_ptr<const brenvale::objects::DamageTypes> makeFingerTypes() {
    auto types = std::make_shared<brenvale::objects::DamageTypes>();
    types->types = {"finger"};
    types->fx = {"none"};
    types->sounds = {"none"};
    types->modifiers = {100};
    return types;
}

// Half the side of the box the finger hits.
constexpr double kReach = 10;

}  // namespace

fingerDestroyerSystem::fingerDestroyerSystem() : fingerTypes_(makeFingerTypes()) {}

void fingerDestroyerSystem::addToEngine(platform::ecs::Engine& engine) {
    inputNodes_ = engine.getNodeList<brenvale::node::InputNode>();
}

void fingerDestroyerSystem::removeFromEngine(platform::ecs::Engine&) {
    inputNodes_ = nullptr;
}

void fingerDestroyerSystem::update(double) {
    if (!bActive || !inputNodes_) return;
    const auto input = inputNodes_->head();
    if (!input) return;
    const brenvale::components::InputHandler& record = *input->inputHandler;
    // The timer counts frames from the press: below 2 only on the first frame after it (NaN before
    // the first press compares false).
    if (!record.mouseIsDown || !(record.mouseDownTimer < 2)) return;
    const double x = record.mouseWorldX;
    const double y = record.mouseWorldY;
    using brenvale::utils::PhysicsOperations;
    PhysicsOperations::queryAABB(x - kReach, y + kReach, x + kReach, y - kReach,
                                 [this](const PhysicsOperations::EntityPtr& entity) {
                                     if (const auto receiver = entity->get<components::DamageReceiver>())
                                         receiver->getDamageContactlessSignal.dispatch(entity, fingerTypes_);
                                 });
}

}  // namespace game::systems::custom
