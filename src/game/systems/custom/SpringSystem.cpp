/*
 * Sets up each spring pad for one of three contact sources: a spawned head, the pre-contact touch
 * signal or the ordinary collision signal. All three lead to impulseHandler, which fires only
 * while the animation label is "idle" and then starts "activate"; the end of that animation brings
 * back "idle" and so arms the pad again. The animation label is thus the ready state, shared by
 * firing, re-arming and switching. Removing a node takes its handlers off and its head out with
 * it.
 */
#include "game/systems/custom/SpringSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/components/SpringHead.h"
#include "game/systems/custom/CombatServices.h"
#include "game/systems/custom/GadgetServices.h"

namespace game::systems::custom {

using brenvale::BrenApp;
using brenvale::components::Collisions;
using brenvale::components::ContactVerdict;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::systems::AnimationSystem;
using components::Spring;
using components::SpringHead;
using platform::physics::Vec2;

namespace {

constexpr double kFireVolume = 0.7;

}  // namespace

void SpringSystem::nodeAdded(const NodePtr& node) {
    Spring& spring = *node->spring;
    spring.impulseVec2 = GadgetServices::up(spring.impulse, node->transform->rotation);
    // A head prefab takes precedence over bUsePreContact, and the pad then listens to no contacts
    // of its own.
    if (!spring.springHead->prefab.empty()) {
        addSpringHead(node);
    } else if (spring.bUsePreContact) {
        node->collisions->touchSignal.add(
            this, [](const EntityPtr& self, const EntityPtr& other) { collisionHandler(self, other, true); });
    } else {
        node->collisions->collisionSignal.add(this, [](const EntityPtr& self, const EntityPtr& other) {
            collisionHandler(self, other, false);
        });
    }
    nodes::SpringNode* const pad = node.get();  // the signals live in components of the node
    node->animation->animatorState->endAnimSignal.add(
        this, [pad](const EntityPtr&, const std::string& label) {
            // Only the end of "activate" leads back to "idle"; without this step the pad would
            // fire once and never again.
            if (label == "activate") AnimationSystem::playAnim(*pad->animation, "idle", true);
        });
    spring.switchSignal.add(
        this, [pad](const EntityPtr&, const std::string& command) { switchHandler(*pad, command); });
}

void SpringSystem::addSpringHead(const NodePtr& node) {
    Spring& spring = *node->spring;
    const EntityPtr head = BrenApp::prefabManager->getFromPool(spring.springHead->prefab);
    // Without a head the pad reacts to no contact.
    if (!head) return;
    if (const auto springHead = head->get<SpringHead>()) {
        // The link, the listener and the placement are complete before addEntity, so systems that
        // receive the head's node find it ready.
        springHead->spring = node->entity;
        springHead->impulseSignal.add(this, &SpringSystem::impulseHandler);
    }
    // The head's top edge lies on the pad's (its bottom edge for a downward impulse). A pad without impulse
    // still has an up direction to place it by.
    const Transform& padAt = *node->transform;
    const Vec2 u = GadgetServices::unit(spring.impulseVec2, GadgetServices::up(1, padAt.rotation));
    const auto headSprite = head->get<SpriteRenderer>();
    // Half the pad's height less half the head's brings the edges together: for heights 40 and 10
    // the head's centre lies 15 along u, and its edge at 15 + 5 = 20 meets the pad's.
    const double offset = GadgetServices::heightOf(node->spriteRenderer.get()) / 2 -
                          GadgetServices::heightOf(headSprite.get()) / 2;
    if (const auto headAt = head->get<Transform>()) {
        headAt->x = padAt.x + u.x * offset;
        headAt->y = padAt.y + u.y * offset;
        headAt->rotation = padAt.rotation;
    }
    // The head serves for contact only and is not seen.
    if (headSprite) headSprite->alpha = 0;
    BrenApp::engine->addEntity(head);
    spring.springHeadEntity = head;
}

void SpringSystem::nodeRemoved(const NodePtr& node) {
    Spring& spring = *node->spring;
    // Both contact signals are cleared whichever mode nodeAdded chose. The listener on the head's
    // impulse signal is left to SpringHeadSystem::nodeRemoved, which clears that signal.
    node->collisions->touchSignal.remove(this);
    node->collisions->collisionSignal.remove(this);
    node->animation->animatorState->endAnimSignal.remove(this);
    spring.switchSignal.remove(this);
    // A head never outlives its pad's time in the engine.
    if (spring.springHeadEntity) CombatServices::remove(spring.springHeadEntity);
    spring.springHeadEntity = nullptr;
}

void SpringSystem::collisionHandler(const EntityPtr& self, const EntityPtr& other, bool preContact) {
    if (preContact) {
        // The pad lets the body through in this step, ready or not.
        self->get<Collisions>()->preFlag = ContactVerdict::ignore;
        if (const auto otherCollisions = other->get<Collisions>())
            otherCollisions->preFlag = ContactVerdict::ignore;
    }
    impulseHandler(self, other);
}

void SpringSystem::impulseHandler(const EntityPtr& spring, const EntityPtr& other) {
    // A spring that is null or lacks a component is ignored, but other is dereferenced below and
    // must not be null.
    const auto pad = spring ? spring->get<Spring>() : nullptr;
    const auto animation = spring ? spring->get<brenvale::components::Animation>() : nullptr;
    if (!pad || !animation || !pad->bEnabled || animation->animatorState->label != "idle") return;
    platform::physics::World& world = brenvale::utils::PhysicsOperations::getWorld();
    const platform::physics::BodyId body = GadgetServices::bodyOf(*other);
    // World y, whatever the pad's rotation.
    world.setVelocity(body, {world.velocity(body).x, 0});
    world.applyImpulseAtWorldPoint(body, pad->impulseVec2, world.position(body));
    AnimationSystem::playAnim(*animation, "activate", false);
    brenvale::systems::SoundSystem::playSound(spring, CombatServices::keyOf(pad->sound), false, kFireVolume);
    CombatServices::effectAt(CombatServices::nameOf(pad->specialFX), spring);
}

void SpringSystem::switchHandler(nodes::SpringNode& node, const std::string& command) {
    if (command != brenvale::components::switchCommand::onOff) return;
    Spring& spring = *node.spring;
    // Contact handlers stay attached while the pad is off, and impulseHandler turns the shots
    // down. A pad that uses pre-contact therefore lets bodies through even when disabled.
    spring.bEnabled = !spring.bEnabled;
    GadgetServices::playSwitched(*node.entity, spring.bEnabled, "idle");
}

}  // namespace game::systems::custom
