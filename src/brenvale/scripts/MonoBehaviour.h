#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

#include "brenvale/scripts/FiniteStateMachine.h"
#include "brenvale/scripts/Subscriptions.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"
#include "platform/reflect/Record.h"

namespace platform::physics {
class World;
}

namespace brenvale::components {
class Animation;
class Collisions;
class EditorProperties;
class InputHandler;
class RigidBody;
class SpriteRenderer;
class Transform;
}  // namespace brenvale::components
namespace brenvale::objects {
class Wave;
}
namespace brenvale::utils {
class GameConfig;
class PrefabManager;
}  // namespace brenvale::utils

namespace brenvale::scripts {

// Base of every script: the lifecycle hooks that the script system calls, references to the
// entity's common components and to the engine's services, and short helpers. Its fields are
// protected, so a script's saved data is exactly its own public fields.
//
// A pooled entity keeps its script object between its visits to the engine: a script sets its
// run-time state in init, not in its constructor. Every operation may be overridden.
class MonoBehaviour : public platform::reflect::Object, public std::enable_shared_from_this<MonoBehaviour> {
    BV_REFLECT(MonoBehaviour)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour&) = delete;
    MonoBehaviour& operator=(const MonoBehaviour&) = delete;
    ~MonoBehaviour() override = default;

    // While false, neither update nor the machine's tick handler runs.
    virtual bool bEnabled() const { return _bEnabled; }
    virtual void setBEnabled(bool value) { _bEnabled = value; }

    // Gives the script a new machine; scripts call it in their constructors.
    virtual void enableStateMachine(bool debug = false);
    virtual void initStateMachine(const std::string& state = "init");
    // The machine's current state; empty when the script has no machine or it is stopped.
    virtual std::string getState() const;
    // Sets the machine's state when the script has one.
    virtual void setState(const std::string& state);

    // Run when the entity joins an engine that runs scripts.
    virtual void init(const EntityPtr& entity);
    // Run when the entity leaves that engine, or the script system leaves it. Afterwards no
    // signal the script subscribed to in init can reach it.
    virtual void destruct();

    // Queues the entity (the script's own when none is given) for removal at the end of the frame.
    virtual void kill(const EntityPtr& entity = nullptr);
    // Once per frame while enabled.
    virtual void update() {}
    // Each time the sprite is drawn into a viewport.
    virtual void renderHandler(const EntityPtr& entity, const EntityPtr& viewport) {}
    // When a non-looping animation reaches its last frame.
    virtual void endAnimHandler(const EntityPtr& entity, const std::string& label) {}
    // A physics contact before group filtering.
    virtual void touchHandler(const EntityPtr& own, const EntityPtr& other) {}
    // Every physics step of an accepted contact.
    virtual void collisionHandler(const EntityPtr& own, const EntityPtr& other) {}

    // Plays the label on the entity's Animation, when it has one.
    virtual void animate(const std::string& label, bool loop = false, double framerate = 0);
    virtual void playAnim(const std::shared_ptr<components::Animation>& animation, const std::string& label,
                          bool loop, double framerate = 0);
    virtual void addSFX(const std::string& effect, double x, double y);
    // A silent result (none) while no sound service is installed.
    virtual std::shared_ptr<objects::Wave> playSound(const EntityPtr& entity, const std::string& key,
                                                     bool loop = false, double volume = 1, double start = 0);
    // Asks the application for a screen change that ends in the state and its scene.
    virtual void changeScreen(const std::string& state, const std::string& scene);

protected:
    // Subscribes one of this script's handlers to a signal held by `owner` (a component, its
    // state, another script); destruct removes exactly that listener again.
    template <class Owner, class... Args, class Script, class Fn>
    requires std::derived_from<Script, MonoBehaviour> && std::is_invocable_v<Fn Script::*, Script*, Args&...>
    void listen(const std::shared_ptr<Owner>& owner, platform::ecs::Signal<Args...>& signal,
                Fn Script::*handler) {
        subscriptions_.add(owner, signal, static_cast<Script*>(this), handler);
    }

    bool _bEnabled = false;
    EntityPtr entity;
    std::shared_ptr<platform::ecs::Engine> engine;
    std::shared_ptr<utils::GameConfig> config;
    platform::reflect::RecordPtr gameConfig;
    std::shared_ptr<utils::PrefabManager> prefabManager;
    std::shared_ptr<components::EditorProperties> editorProperties;
    std::shared_ptr<components::Animation> animation;
    std::shared_ptr<components::SpriteRenderer> spriteRenderer;
    std::shared_ptr<components::RigidBody> rigidBody;
    std::shared_ptr<components::Collisions> collisions;
    // The one physics world of the run.
    platform::physics::World* space = nullptr;
    std::shared_ptr<components::Transform> transform;
    // Taken once at init: the input record and the camera of the state the script started in.
    std::shared_ptr<components::InputHandler> inputHandler;
    EntityPtr viewport;
    std::unique_ptr<FiniteStateMachine> fsm;

    // Scratch values for scripts.
    double timer1 = 0, timeout1 = 0, timer2 = 0, timeout2 = 0, timer3 = 0, timeout3 = 0;
    std::int32_t i = 0, j = 0, k = 0;

private:
    Subscriptions subscriptions_;
};

}  // namespace brenvale::scripts
