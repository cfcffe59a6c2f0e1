/*
 * Runs a whole application on a headless host and checks its removal queue, state changes, scene
 * loading and pausing. Entities queued with collectEntity() stay in the engine until runFrames()
 * ends a frame, which drains the queue and signals each removal. A state change empties the engine
 * at once and signals none. The helper scripts act from destruct(), the point at which an entity
 * can still kill, reuse or start something. Listeners are keyed by the fixture and capture locals
 * by reference, so each test removes its own before returning.
 */
#include <functional>

#include <pugixml.hpp>

#include "AppFixture.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/TickProvider.h"
#include "platform/reflect/ClassBuilder.h"

namespace app_test {

using platform::ecs::ListenerKey;

namespace {

// Notes, at its destruct, whether its entity was still in the engine; and starts a tween
// there, as scripts do, which a state change must not leave running.
class Leaver : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(Leaver)
public:
    // Static, so the notes outlast the scripts; a test that reads them has to clear them first.
    static inline std::vector<bool> inEngineAtDestruct;
    static inline double fade = 1;
    void destruct() override {
        // Asked before the base class's destruct(), while the script still has its entity.
        inEngineAtDestruct.push_back(BrenApp::engine->contains(entity));
        BrenApp::tweens.to(this, 1.0, {{&fade, 0}});
        MonoBehaviour::destruct();
    }
};

// Runs the test's own code at its destruct.
class OnDestruct : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(OnDestruct)
public:
    // May be left empty; destruct() then does only the base class's work.
    std::function<void(MonoBehaviour&)> run;
    void destruct() override {
        if (run) run(*this);
        MonoBehaviour::destruct();
    }
};

// Builds an entity the script system will run, which takes a Transform as well as a Behaviour with
// a script key. The entity is not yet in the engine; the caller adds it.
EntityPtr scripted(const std::string& name,
                   std::shared_ptr<brenvale::scripts::MonoBehaviour> script = std::make_shared<Leaver>()) {
    auto e = std::make_shared<platform::ecs::Entity>(name);
    e->add(std::make_shared<brenvale::components::Transform>());
    auto behaviour = std::make_shared<brenvale::components::Behaviour>();
    // Reads the class name while `script` still holds the object; the next line moves the pointer
    // away.
    behaviour->script->file = script->classInfo().name();
    behaviour->setScriptClass(std::move(script));
    e->add(behaviour);
    return e;
}

// The callback runs when the script is destructed, and whatever it captures by reference must live
// until then.
EntityPtr withDestruct(const std::string& name, std::function<void(brenvale::scripts::MonoBehaviour&)> run) {
    auto script = std::make_shared<OnDestruct>();
    script->run = std::move(run);
    return scripted(name, script);
}

}  // namespace

const platform::reflect::ClassInfo& Leaver::staticClass() {
    // Built at the first call and kept, so each caller gets a reference to the same description.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Leaver>("test::Leaver").base<MonoBehaviour>().build();
    return info;
}

const platform::reflect::ClassInfo& OnDestruct::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<OnDestruct>("test::OnDestruct").base<MonoBehaviour>().build();
    return info;
}

TEST_F(AppTest, TheRemovalQueueDrainsOnceAtTheEndOfTheFrame) {
    std::vector<std::string> signalled;
    auto a = addEntity("a"), b = addEntity("b"), late = addEntity("late");
    BrenApp::entityRemovalSignal.add(this, [&](EntityPtr e) {
        signalled.push_back(e->name);
        if (e == b) app->collectEntity(late);  // queued during the drain: removed in the same drain
    });
    app->collectEntity(a);
    // Queued twice on purpose: "a" must still be signalled once.
    app->collectEntity(a);
    app->collectEntity(b);
    EXPECT_EQ(BrenApp::engine->numEntities(), 3u);  // nothing leaves before the frame ends
    // One frame is enough for "late" too, although it joins the queue only when "b" is signalled.
    host->runFrames(1);
    // The listener refers to `signalled` and `late`, which end with this test.
    BrenApp::entityRemovalSignal.remove(ListenerKey(this));
    EXPECT_EQ(signalled, (std::vector<std::string>{"a", "b", "late"}));
    EXPECT_EQ(BrenApp::engine->numEntities(), 0u);
}

TEST_F(AppTest, AnEntityQueuedAgainFromItsOwnRemovalIsDrainedOnce) {
    std::vector<std::string> signalled;
    // Its destruct kills it again, and a removal handler queues whatever it is given.
    const auto self = withDestruct("self", [](brenvale::scripts::MonoBehaviour& s) { s.kill(); });
    BrenApp::engine->addEntity(self);
    BrenApp::entityRemovalSignal.add(this, [&](EntityPtr e) {
        signalled.push_back(e->name);
        if (signalled.size() < 5) app->collectEntity(e);  // bounded, so that a fault shows as a count
    });
    app->collectEntity(self);
    // A second frame, so that an entry wrongly carried over from the first drain would show as
    // another signal.
    host->runFrames(2);
    BrenApp::entityRemovalSignal.remove(ListenerKey(this));
    EXPECT_EQ(signalled, (std::vector<std::string>{"self"}));
    EXPECT_FALSE(BrenApp::engine->contains(self));
}

// The pool hands out the same object again, so a queue entry from its old life could remove it in
// its new one. The order is: the pooled entity is removed and queued again by the handler, then
// the taker's destruct fetches it and adds it back. Only a kill made after that may remove it.
TEST_F(AppTest, AnInstanceTakenFromItsPoolDuringTheDrainStartsANewLife) {
    platform::ecs::Signal<> frame;
    bool built = false;
    BrenApp::prefabManager->init(R"(<prefabs><prefab>
        <component cclass="brenvale.components::Prefab" name="spark" precache="1"/>
        <component cclass="brenvale.components::Transform"/></prefab></prefabs>)",
                                 frame, {}, [&] { built = true; });
    while (!built) frame.dispatch();
    // The first round expects the reused entity to stay, the second kills it again within the same
    // drain.
    for (const bool killedAgain : {false, true}) {
        SCOPED_TRACE(killedAgain ? "killed again in its new life" : "kept");
        std::vector<EntityPtr> signalled;
        const auto pooled = BrenApp::prefabManager->getFromPool("spark");
        BrenApp::engine->addEntity(pooled);
        EntityPtr reused;
        // Removed after the pooled instance, whose removal queued it again: the destruct takes the
        // instance just stacked back out of the pool.
        const auto taker = withDestruct("taker", [&](brenvale::scripts::MonoBehaviour& s) {
            reused = BrenApp::prefabManager->getFromPool("spark");
            BrenApp::engine->addEntity(reused);
            if (killedAgain) s.kill(reused);
        });
        BrenApp::engine->addEntity(taker);
        BrenApp::entityRemovalSignal.add(this, [&](EntityPtr e) {
            signalled.push_back(e);
            // This entry belongs to the life that is just ending and must not count against the
            // next one. The bound stops an endless drain.
            if (e == pooled && signalled.size() < 5) app->collectEntity(pooled);
        });
        app->collectEntity(pooled);
        // Queued after the pooled entity, so that the pool already has the instance back when the
        // taker's destruct asks for one.
        app->collectEntity(taker);
        host->runFrames(1);
        BrenApp::entityRemovalSignal.remove(ListenerKey(this));
        // The checks below mean something only if the pool gave back the very same instance.
        ASSERT_EQ(reused, pooled);
        EXPECT_EQ(BrenApp::engine->contains(pooled), !killedAgain);
        // One signal each for the pooled entity and the taker; the kill in the new life adds the
        // third.
        EXPECT_EQ(signalled.size(), killedAgain ? 3u : 2u);
        // Empties the engine, so the second round does not start with the entity kept by the
        // first.
        app->changeState("test");
    }
}

TEST_F(AppTest, MoreThanTheQueuesSlotsAreRemovedInOneFrame) {
    // Each entity is referred to by the engine and the queue alone here, as the test keeps no
    // pointer of its own.
    for (int i = 0; i < 2500; ++i) app->collectEntity(addEntity("e"));
    host->runFrames(1);
    EXPECT_EQ(BrenApp::engine->numEntities(), 0u);
    // The queue is usable again after growing.
    app->collectEntity(addEntity("again"));
    host->runFrames(1);
    EXPECT_EQ(BrenApp::engine->numEntities(), 0u);
}

// Two scripted entities are present at the change, one of them also waiting in the removal queue.
// Both must see themselves still in the engine at their destruct, and the queued one must be
// neither signalled nor destructed twice.
TEST_F(AppTest, AStateChangeRunsDestructBeforeEntitiesLeaveAndSignalsNoRemoval) {
    // Statics keep their values from one test to the next, so both are reset before any script
    // runs.
    Leaver::inEngineAtDestruct.clear();
    Leaver::fade = 1;
    int removals = 0;
    BrenApp::entityRemovalSignal.add(this, [&](EntityPtr) { ++removals; });
    BrenApp::engine->addEntity(scripted("one"));
    BrenApp::engine->addEntity(scripted("two"));
    app->collectEntity(BrenApp::engine->firstEntity());  // queued, then dropped by the change
    app->changeState("next");
    BrenApp::entityRemovalSignal.remove(ListenerKey(this));
    EXPECT_EQ(Leaver::inEngineAtDestruct, (std::vector<bool>{true, true}));
    EXPECT_EQ(removals, 0);
    EXPECT_EQ(BrenApp::engine->numEntities(), 0u);
    EXPECT_EQ(app->prevState, "test");
    EXPECT_EQ(app->state(), "next");
    // Tweens started by destruct handlers do not outlive the change.
    host->runFrames(40);
    // The frames add up to 40 / 30 = 1.33, past the tween's length of 1.0, so a surviving tween
    // would have brought this to 0.
    EXPECT_EQ(Leaver::fade, 1);
}

TEST_F(AppTest, ScenesLoadByNameByDocumentAndOnTop) {
    std::vector<std::string> finished;
    BrenApp::loadingFinishedSignal.add(this, [&](std::string name) { finished.push_back(name); });
    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_string(R"(<level><entity>
        <component cclass="brenvale.components::EditorProperties" id="hud"/></entity></level>)");
    // Loading by name looks here: "hud" has a document, while "nowhere" and "field" have none.
    BrenApp::xmls["hud"] = doc;
    auto& config = *BrenApp::config;

    // An empty name does nothing visible. An unknown one is still recorded as the current and
    // loaded file, but adds no entity and signals no finish.
    app->loadSceneFile(std::string());
    EXPECT_TRUE(finished.empty());
    app->loadSceneFile("nowhere");
    EXPECT_EQ(config.curXMLfile, "nowhere");
    EXPECT_EQ(config.loadedXMLfile, "nowhere");
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(BrenApp::engine->numEntities(), 0u);

    app->loadSceneFile("field");
    app->loadSceneFile("hud", false);  // on top: the current scene stays
    // Loading on top changes only the loaded file's name; the current one stays "field".
    EXPECT_EQ(config.curXMLfile, "field");
    EXPECT_EQ(config.loadedXMLfile, "hud");
    app->loadSceneFile(*doc);  // a document reports the current scene's name
    BrenApp::loadingFinishedSignal.remove(ListenerKey(this));
    // "field" comes from the document load, which reports the current name; the earlier load by
    // that name found no document and signalled nothing.
    EXPECT_EQ(finished, (std::vector<std::string>{"hud", "field"}));
    // One entity from "hud" and one from the document, which therefore did not clear the scene.
    EXPECT_EQ(BrenApp::engine->numEntities(), 2u);
}

TEST_F(AppTest, PausingAndResumingKeepsTheFixedStep) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Addressed to the host's own window, as a real focus event would be.
    e.window.windowID = SDL_GetWindowID(host->window());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    // SDL only queues a pushed event; the pause takes effect when the host pumps.
    host->pumpEvents();
    EXPECT_FALSE(BrenApp::tickProvider->isRunning());
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    host->pumpEvents();
    EXPECT_TRUE(BrenApp::tickProvider->isRunning());
    // Neither resuming nor the later state change may fall back to another step: 30 frames a
    // second stay 1/30 each.
    EXPECT_DOUBLE_EQ(BrenApp::timeStep, 1.0 / 30);
    EXPECT_DOUBLE_EQ(host->frameRate(), 30);
    app->changeState("again");
    EXPECT_DOUBLE_EQ(BrenApp::timeStep, 1.0 / 30);
}

TEST_F(AppTest, ThePhoneKeysQuitOnlyWhileLoading) {
    host->injectPhoneKey(platform::host::PhoneKey::Back);
    EXPECT_FALSE(host->quitRequested());  // after loading the input system handles the keys
}

}  // namespace app_test
