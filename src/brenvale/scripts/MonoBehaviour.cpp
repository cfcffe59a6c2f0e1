/*
 * Ties a script to its entity and releases it again. init fills the references from the entity,
 * the application and the engine's nodes, subscribes the handlers and starts the state machine
 * last; destruct stops the machine first, then drops the subscriptions and references. The
 * remaining methods forward to the machine, the application or the installed hooks, and do nothing
 * when their target is absent.
 */
#include "brenvale/scripts/MonoBehaviour.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/InputHandler.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/node/InputNode.h"
#include "brenvale/node/ViewportNode.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/scripts/ScriptHooks.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "platform/reflect/ClassBuilder.h"

namespace brenvale::scripts {

const platform::reflect::ClassInfo& MonoBehaviour::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<MonoBehaviour>("brenvale.scripts::MonoBehaviour").build();
    return info;
}

void MonoBehaviour::enableStateMachine(bool debug) {
    // The new machine is stopped until init or initStateMachine starts it, so a setState before
    // that has no effect.
    fsm = std::make_unique<FiniteStateMachine>();
    fsm->setBDebug(debug);
}

void MonoBehaviour::initStateMachine(const std::string& state) {
    // On a running machine this installs an empty transfer table first, so the transition is not
    // refused, and the current state's exit handler still runs.
    if (fsm) fsm->init(*this, state);
}

std::string MonoBehaviour::getState() const {
    return fsm ? fsm->state() : std::string();
}

void MonoBehaviour::setState(const std::string& state) {
    if (fsm) fsm->setState(state);
}

void MonoBehaviour::init(const EntityPtr& joined) {
    // Every init enables the script again, even one disabled during an earlier visit; an override
    // that wants to start disabled must say so after calling this.
    setBEnabled(true);

    entity = joined;
    engine = BrenApp::engine;
    config = BrenApp::config;
    gameConfig = config ? config->gameConfig : nullptr;
    prefabManager = BrenApp::prefabManager;
    space = &utils::PhysicsOperations::getWorld();

    // Each component with signals adds its subscriptions here through listen, so that
    // destruct drops exactly those.
    editorProperties = joined->get<components::EditorProperties>();
    transform = joined->get<components::Transform>();
    if ((spriteRenderer = joined->get<components::SpriteRenderer>()))
        listen(spriteRenderer, spriteRenderer->renderSignal(), &MonoBehaviour::renderHandler);
    // The signal belongs to the animator state, so the state is the owner here. If the component
    // has none yet, endAnimHandler is not subscribed, and a state created later is not picked up.
    if ((animation = joined->get<components::Animation>()) && animation->animatorState)
        listen(animation->animatorState, animation->animatorState->endAnimSignal,
               &MonoBehaviour::endAnimHandler);
    rigidBody = joined->get<components::RigidBody>();
    if ((collisions = joined->get<components::Collisions>())) {
        listen(collisions, collisions->touchSignal, &MonoBehaviour::touchHandler);
        listen(collisions, collisions->collisionSignal, &MonoBehaviour::collisionHandler);
    }

    if (engine) {
        // Only the first node of each list counts; with an empty list the member keeps its value,
        // which is null after a destruct.
        if (const auto input = engine->getNodeList<node::InputNode>()->head())
            inputHandler = input->inputHandler;
        if (const auto camera = engine->getNodeList<node::ViewportNode>()->head()) viewport = camera->entity;
    }

    // Last, because the entry handler FSM_I_init runs inside this call and may use any reference
    // set above.
    if (fsm) fsm->init(*this, "init");
}

void MonoBehaviour::destruct() {
    // First, so that no tick handler can run on cleared references. The current state's exit
    // handler is not called, and the machine object stays for the next init.
    if (fsm) fsm->destruct();

    subscriptions_.clear();
    editorProperties.reset();
    animation.reset();
    spriteRenderer.reset();
    rigidBody.reset();
    collisions.reset();
    space = nullptr;
    transform.reset();
    inputHandler.reset();
    viewport.reset();

    entity.reset();
    engine.reset();
    config.reset();
    gameConfig.reset();
    prefabManager.reset();
}

void MonoBehaviour::kill(const EntityPtr& target) {
    // After destruct the script's own entity is null, so a call without a target then queues
    // nothing.
    const EntityPtr& victim = target ? target : entity;
    if (BrenApp::instance && victim) BrenApp::instance->collectEntity(victim);
}

void MonoBehaviour::animate(const std::string& label, bool loop, double framerate) {
    // Goes through the virtual playAnim, so an override of that sees these calls too.
    if (animation) playAnim(animation, label, loop, framerate);
}

void MonoBehaviour::playAnim(const std::shared_ptr<components::Animation>& target, const std::string& label,
                             bool loop, double framerate) {
    if (target && ScriptHooks::playAnim) ScriptHooks::playAnim(*target, label, loop, framerate);
}

void MonoBehaviour::addSFX(const std::string& effect, double x, double y) {
    if (ScriptHooks::addSFX) ScriptHooks::addSFX(effect, x, y);
}

std::shared_ptr<objects::Wave> MonoBehaviour::playSound(const EntityPtr& source, const std::string& key,
                                                        bool loop, double volume, double start) {
    return ScriptHooks::playSound ? ScriptHooks::playSound(source, key, loop, volume, start) : nullptr;
}

void MonoBehaviour::changeScreen(const std::string& state, const std::string& scene) {
    if (!BrenApp::instance) return;
    // The strings are captured by value and the application is looked up again inside, so the
    // callback needs neither this script nor the arguments to exist when it runs.
    BrenApp::instance->changeScreen([state, scene] {
        if (BrenApp* app = BrenApp::instance) {
            app->changeState(state);
            app->loadSceneFile(scene, true);
        }
    });
}

}  // namespace brenvale::scripts
