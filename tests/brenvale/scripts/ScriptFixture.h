#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/utils/TickProvider.h"
#include "platform/ecs/Engine.h"
#include "platform/reflect/ClassBuilder.h"
#include "support/RunState.h"

namespace scripts_test {

using brenvale::BrenApp;
using brenvale::components::Behaviour;
using brenvale::components::EditorProperties;
using brenvale::components::Transform;
using brenvale::scripts::FiniteStateMachine;
using brenvale::scripts::MonoBehaviour;
using platform::ecs::Engine;
using platform::ecs::Entity;
using platform::ecs::ListenerKey;
using platform::reflect::ClassBuilder;
using platform::reflect::ClassInfo;
using EntityPtr = std::shared_ptr<Entity>;
using Log = std::vector<std::string>;

// A script as the game writes them: the machine made in the constructor, init restarting it
// in the first state after the base, destruct stopping it before the base. Every call is
// written to the log as "name:what".
class Probe : public MonoBehaviour {
    BV_REFLECT(Probe)
public:
    Probe() { enableStateMachine(); }

    std::string speech = "hi";  // the one saved field

    void init(const EntityPtr& joined) override {
        MonoBehaviour::init(joined);
        note("init");
        initStateMachine(firstState);
    }
    void destruct() override {
        fsm->destruct();
        note("destruct");
        MonoBehaviour::destruct();
    }
    void update() override { note("update"); }

    void FSM_I_init() { note("I_init"); }
    void FSM_E_init() { note("E_init"); }
    void FSM_I_idle() { note("I_idle<" + fsm->prevState()); }
    void FSM_U_idle() {
        note("U_idle");
        if (onTick) onTick();
    }
    void FSM_E_idle() { note("E_idle"); }
    void FSM_I_walk() { note("I_walk"); }
    void FSM_U_walk() { note("U_walk"); }

    FiniteStateMachine& machine() { return *fsm; }
    const EntityPtr& ownEntity() const { return entity; }
    const std::shared_ptr<Engine>& ownEngine() const { return engine; }
    const std::shared_ptr<Transform>& ownTransform() const { return transform; }
    const std::shared_ptr<EditorProperties>& ownEditorProperties() const { return editorProperties; }

    Log* log = nullptr;
    std::string name = "p";
    std::string firstState = "idle";
    std::function<void()> onTick;

protected:
    void note(const std::string& what) {
        if (log) log->push_back(name + ":" + what);
    }
};

inline const ClassInfo& Probe::staticClass() {
    static const ClassInfo info = [] {
        ClassBuilder<Probe> b("test.scripts::Probe");
        b.base<MonoBehaviour>().field("speech", &Probe::speech);
        BV_STATE(b, init);
        BV_STATE(b, idle);
        BV_STATE(b, walk);
        return b.build();
    }();
    return info;
}

// Two game scripts keep themselves enabled whatever they are told.
class Stayer : public Probe {
    BV_REFLECT(Stayer)
public:
    void setBEnabled(bool) override { MonoBehaviour::setBEnabled(true); }
};

inline const ClassInfo& Stayer::staticClass() {
    static const ClassInfo info = ClassBuilder<Stayer>("test.scripts::Stayer").base<Probe>().build();
    return info;
}

// The application's frame without the application: the engine's update first on the tick,
// then every machine in the order it joined. Restores the statics it replaces.
class ScriptWorld : public ::testing::Test {
protected:
    support::RunStateScope runState_;

    void SetUp() override {
        BrenApp::engine = std::make_shared<Engine>();
        BrenApp::tickProvider = std::make_shared<brenvale::utils::TickProvider>();
        BrenApp::tickProvider->tick.add(ListenerKey(this),
                                        [](double elapsed) { BrenApp::engine->update(elapsed); });
        BrenApp::tickProvider->start();
    }
    void TearDown() override {
        BrenApp::engine->removeAllSystems();
        BrenApp::engine->removeAllEntities();
    }

    static void frame() { BrenApp::tickProvider->onFrame(1.0 / 30); }
    static Engine& engine() { return *BrenApp::engine; }

    // A probe writing to log_ under the name.
    template <class Script = Probe>
    std::shared_ptr<Script> probe(const std::string& name) {
        auto script = std::make_shared<Script>();
        script->name = name;
        script->log = &log_;
        return script;
    }

    // An entity holding the script under a Behaviour, with or without a Transform.
    static EntityPtr actor(const std::shared_ptr<MonoBehaviour>& script, bool withTransform = true,
                           const std::string& key = "test.scripts::Probe") {
        auto entity = std::make_shared<Entity>();
        if (withTransform) entity->add(std::make_shared<Transform>());
        auto behaviour = std::make_shared<Behaviour>();
        behaviour->script->file = key;
        behaviour->setScriptClass(script);
        entity->add(behaviour);
        return entity;
    }

    Log log_;
};

}  // namespace scripts_test
