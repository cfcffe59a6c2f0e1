/*
 * Ties a separate impulse giver entity to each fan for as long as the fan's node exists. The giver
 * is taken from the pool, set up and added to the engine when the node arrives, and queued for
 * removal when it goes; in between, fan.impulseGiverEntity is the link through which switching is
 * passed on.
 */
#include "game/systems/custom/FanSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/components/ImpulseGiver.h"
#include "game/systems/custom/CombatServices.h"
#include "game/systems/custom/GadgetServices.h"

namespace game::systems::custom {

using brenvale::BrenApp;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using components::Fan;
using components::ImpulseGiver;
using platform::physics::Vec2;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

void FanSystem::nodeAdded(const NodePtr& node) {
    addImpulseGiver(*node);
    // The handler holds a plain pointer that does not keep the node alive, so it must be taken off
    // in nodeRemoved.
    nodes::FanNode* const fan = node.get();
    node->fan->switchSignal.add(
        this, [fan](const EntityPtr&, const std::string& command) { switchHandler(*fan, command); });
}

void FanSystem::addImpulseGiver(nodes::FanNode& node) {
    Fan& fan = *node.fan;
    const EntityPtr giverEntity = BrenApp::prefabManager->getFromPool(fan.impulseGiver->prefab);
    if (!giverEntity) return;
    const Transform& fanAt = *node.transform;
    const Vec2 v = GadgetServices::up(fan.impulse, fanAt.rotation);
    const auto giver = giverEntity->get<ImpulseGiver>();
    if (giver) {
        giver->impulse = v;
        giver->bEnabled = fan.bEnabled;
        // ImpulseGiverSystem works out the impulse anew from this length at each push, so setting
        // the vector alone would not last.
        giver->impulseValue = fan.impulse;
    }
    // A fan without push still has an up direction to place its giver by.
    const Vec2 u = GadgetServices::unit(v, GadgetServices::up(1, fanAt.rotation));
    // Half of each height puts the two sprites edge to edge. Heights 40 and 20 give 30: unturned,
    // with a positive push, u is (0, -1) and the giver sits 30 above the fan's centre; a negative
    // push makes u (0, 1) and puts it 30 below.
    const double offset = GadgetServices::heightOf(giverEntity->find<SpriteRenderer>()) / 2 +
                          GadgetServices::heightOf(node.spriteRenderer.get()) / 2;
    if (const auto giverAt = giverEntity->get<Transform>()) {
        giverAt->x = fanAt.x + u.x * offset;
        giverAt->y = fanAt.y + u.y * offset;
        giverAt->rotation = fanAt.rotation;
    }
    // Comes after the setup, so whatever reacts to the giver joining finds its place and push
    // already filled in.
    BrenApp::engine->addEntity(giverEntity);
    fan.impulseGiverEntity = giverEntity;
}

void FanSystem::nodeRemoved(const NodePtr& node) {
    Fan& fan = *node->fan;
    fan.switchSignal.remove(this);
    // A giver never outlives its fan's time in the engine.
    if (fan.impulseGiverEntity) CombatServices::remove(fan.impulseGiverEntity);
    // If the fan joins again and the pool has no giver to offer, the link stays null instead of
    // naming the old one.
    fan.impulseGiverEntity = nullptr;
}

void FanSystem::switchHandler(nodes::FanNode& node, const std::string& command) {
    if (command != brenvale::components::switchCommand::onOff) return;
    Fan& fan = *node.fan;
    fan.bEnabled = !fan.bEnabled;
    // Toggled, not set: a giver switched directly stays out of step with its fan.
    if (const EntityPtr giver = fan.impulseGiverEntity)
        if (const auto component = giver->get<ImpulseGiver>())
            component->switchSignal.dispatch(giver, std::string(brenvale::components::switchCommand::onOff));
    GadgetServices::playSwitched(*node.entity, fan.bEnabled);
}

}  // namespace game::systems::custom
