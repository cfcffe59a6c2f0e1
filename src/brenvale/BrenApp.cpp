#include "brenvale/BrenApp.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "brenvale/EngineRegistrations.h"
#include "brenvale/KeyPoll.h"
#include "brenvale/LoadingScreen.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/TickProvider.h"
#include "platform/gpu/Context.h"
#include "platform/host/Host.h"
#include "platform/host/ProcessMemory.h"

namespace brenvale {

using platform::ecs::Engine;
using platform::ecs::ListenerKey;
using platform::host::PhoneKey;
using utils::DataOperations;

double BrenApp::timeStep = 1.0 / 30;
platform::host::Host* BrenApp::container = nullptr;
std::shared_ptr<platform::gpu::Context> BrenApp::context;
std::shared_ptr<Engine> BrenApp::engine;
std::shared_ptr<utils::TickProvider> BrenApp::tickProvider;
std::shared_ptr<utils::GameConfig> BrenApp::config;
std::shared_ptr<utils::AssetManager> BrenApp::assetManager;
std::shared_ptr<utils::PrefabManager> BrenApp::prefabManager;
std::shared_ptr<KeyPoll> BrenApp::keyPoll;
std::map<std::string, std::shared_ptr<pugi::xml_document>> BrenApp::xmls;
BrenApp* BrenApp::instance = nullptr;
platform::ecs::Signal<EntityPtr> BrenApp::entityRemovalSignal;
platform::ecs::Signal<EntityPtr> BrenApp::entityAddedSignal;
platform::ecs::Signal<std::string> BrenApp::loadingFinishedSignal;
platform::tween::Tweener BrenApp::tweens;

namespace {
// The simulation advances by one thirtieth of a second whatever rate the host runs at:
// the rate drops to almost nothing in the background, and a step recomputed from it
// would change the game's speed after the first pause.
constexpr double kFrameRate = 30;
constexpr size_t kRemovalSlots = 2000;
}  // namespace

BrenApp::BrenApp(platform::host::Host& host, std::string savesFile, std::optional<platform::host::Size> stage)
    : savesFile_(std::move(savesFile)), stage_(stage) {
    registerEngineClasses();
    instance = this;
    container = &host;
    context = std::make_shared<platform::gpu::Context>(host);
    xmls.clear();
    host.phoneKeySignal.add(this, &BrenApp::mobileKeyDown);
    host.frameSignal.add(this, &BrenApp::onHostFrame);
}

BrenApp::~BrenApp() {
    if (container) {
        container->phoneKeySignal.remove(this, &BrenApp::mobileKeyDown);
        container->frameSignal.remove(this, &BrenApp::onHostFrame);
        container->activateSignal.remove(this, &BrenApp::activateHandler);
        container->deactivateSignal.remove(this, &BrenApp::deactivateHandler);
        container->exitingSignal.remove(this, &BrenApp::exitingHandler);
        container->keyDownSignal.remove(ListenerKey(this));
        container->keyUpSignal.remove(ListenerKey(this));
        container->activateSignal.remove(ListenerKey(this));
        container->deactivateSignal.remove(ListenerKey(this));
    }
    // The services of the run end with it, while the host they listen to still exists.
    if (engine) {
        engine->removeAllSystems();
        engine->removeAllEntities();
    }
    tweens.killAll();
    loadingScreen_.reset();
    engine.reset();
    tickProvider.reset();
    prefabManager.reset();
    assetManager.reset();
    config.reset();
    keyPoll.reset();
    context.reset();
    xmls.clear();
    container = nullptr;
    if (instance == this) instance = nullptr;
}

void BrenApp::init(Callback callback) {
    timeStep = 1.0 / kFrameRate;
    container->setFrameRate(kFrameRate);
    engine = std::make_shared<Engine>();
    entitiesCollector.assign(kRemovalSlots, nullptr);
    entitiesCollectorLength = 0;
    tickProvider = std::make_shared<utils::TickProvider>();
    tickProvider->tick.add(this, [](double elapsed) { engine->update(elapsed); });
    tickProvider->tick.add(this, &BrenApp::collectEntities);

    keyPoll = std::make_shared<KeyPoll>();
    container->keyDownSignal.add(this, [](uint32_t code) { keyPoll->keyDown(code); });
    container->keyUpSignal.add(this, [](uint32_t code) { keyPoll->keyUp(code); });
    container->activateSignal.add(this, [] { keyPoll->clearAll(); });
    container->deactivateSignal.add(this, [] { keyPoll->clearAll(); });

    const auto size = stage_ ? *stage_ : container->drawableSize();
    config = std::make_shared<utils::GameConfig>(
        size.width, size.height, [this] { configInitedHandler(); }, savesFile_, &xmls);
    assetManager = std::make_shared<utils::AssetManager>();
    prefabManager = std::make_shared<utils::PrefabManager>();
    updateResources(std::move(callback));
}

void BrenApp::updateResources(Callback callback) {
    config->init([this, callback] {
        placePicture();
        assetManager->init([this] { embedAssets(); },
                           [this, callback] {
                               loading_ = true;
                               prefabManager->init(
                                   loadingFrame_,
                                   [this](size_t built, size_t total) {
                                       if (loadingScreen_) loadingScreen_->setProgress(built, total);
                                   },
                                   [this, callback] {
                                       loadingScreen_.reset();
                                       assetManager->releaseSheets();
                                       platform::host::returnFreeMemory();
                                       loading_ = false;
                                       reinitMobileHandlers();
                                       tickProvider->start();
                                       if (callback) callback();
                                   });
                           });
    });
}

void BrenApp::placePicture() {
    // The fitted picture, at the top of the window and centred across it; the rest is letterbox.
    context->configureBackBuffer(static_cast<int>(std::lround(config->realWidth)),
                                 static_cast<int>(std::lround(config->realHeight)));
    context->setBackBufferPosition(static_cast<int>(std::lround(config->stageOffsetX)), 0);
    context->setBlending(platform::gpu::Blending::Premultiplied);
}

void BrenApp::onHostFrame() {
    if (loading_) return drawLoadingFrame();
    if (!tickProvider || !tickProvider->isRunning()) return;
    tweens.update(timeStep);
    tickProvider->onFrame(timeStep);
    // Sheets decoded for the clips painted in this frame are kept over loading only.
    assetManager->releaseSheets();
}

void BrenApp::drawLoadingFrame() {
    context->clear(0.1f, 0.1f, 0.1f, 1);
    if (!loadingScreen_) {
        // Tried again on the next frame; loading goes on without it meanwhile.
        try {
            loadingScreen_ = std::make_unique<LoadingScreen>(*assetManager, config->viewScale);
        } catch (const std::exception&) {
        }
    }
    loadingFrame_.dispatch();
    // The last loading frame took the screen away before the start callback.
    if (loadingScreen_) loadingScreen_->draw(*context);
    context->present();
}

void BrenApp::changeState(const std::string& state) {
    prevState = mState;
    mState = state;
    clear();
}

void BrenApp::clear() {
    tweens.killAll();
    engine->removeAllSystems();
    collectAllEntities();
    // Scripts' destruct handlers may have started tweens; a state change leaves none running.
    tweens.killAll();
    timeStep = 1.0 / kFrameRate;
}

void BrenApp::loadSceneFile(const std::string& scene, bool setCurrent) {
    if (scene.empty()) return;
    config->loadedXMLfile = scene;
    if (setCurrent) config->curXMLfile = scene;
    auto it = xmls.find(scene);
    if (it == xmls.end() || !it->second) return;
    // Keep the document alive while it loads: a script may replace the entry meanwhile.
    const auto doc = it->second;
    loadDocument(doc.get(), setCurrent);
}

void BrenApp::loadSceneFile(const pugi::xml_document& scene, bool setCurrent) {
    config->loadedXMLfile = config->curXMLfile;
    loadDocument(&scene, setCurrent);
}

void BrenApp::loadSceneFile(std::shared_ptr<pugi::xml_document> scene) {
    if (!scene) return;
    keptScene_ = std::move(scene);
    const auto doc = keptScene_;  // a script may load another meanwhile
    loadSceneFile(*doc);
}

void BrenApp::reloadResources(std::shared_ptr<pugi::xml_document> scene, std::string sceneName) {
    clear();
    updateResources([this, scene = std::move(scene), sceneName = std::move(sceneName)] {
        changeState("editor");
        loadSceneFile(scene);
        config->curXMLfile = sceneName;
    });
}

void BrenApp::loadDocument(const pugi::xml_document* doc, bool setCurrent) {
    DataOperations::XMLtoEngine(
        doc, *engine, *prefabManager, *assetManager, setCurrent,
        [this](const EntityPtr& e) { entityAdded(e); },
        [this](const std::string& name) { loadingFinished(name); });
}

void BrenApp::collectEntity(const EntityPtr& entity) {
    // A queued entity is queued once. Slots drained in this pass stay filled until the drain ends, so
    // that an entity queued again from its own removal (a destruct that kills itself, a removal
    // handler) is not drained twice; only one that has come back into the engine since its removal,
    // for a new life, is queued anew.
    for (size_t i = entitiesCollectorLength; i-- > 0;) {
        if (entitiesCollector[i] != entity) continue;
        if (i >= entitiesDrained || !engine->contains(entity)) return;
        break;
    }
    if (entitiesCollectorLength < entitiesCollector.size())
        entitiesCollector[entitiesCollectorLength] = entity;
    else
        entitiesCollector.push_back(entity);
    ++entitiesCollectorLength;
}

void BrenApp::collectEntities(double) {
    // The count is read again at every step: entities queued by removal handlers go in this pass.
    // Each entity is signalled, then removed; its slot is emptied with the others once all are done.
    for (size_t i = 0; i < entitiesCollectorLength; ++i) {
        const EntityPtr entity = entitiesCollector[i];
        entityRemovalSignal.dispatch(entity);
        DataOperations::removeEntity(*engine, entity);
        entitiesDrained = i + 1;
    }
    emptyRemovalQueue();
}

void BrenApp::emptyRemovalQueue() {
    std::fill_n(entitiesCollector.begin(), entitiesCollectorLength, nullptr);
    entitiesCollectorLength = 0;
    entitiesDrained = 0;
}

void BrenApp::collectAllEntities() {
    emptyRemovalQueue();
    const size_t count = engine->numEntities();
    for (size_t i = 0; i < count && engine->numEntities() > 0; ++i)
        DataOperations::removeEntity(*engine, engine->firstEntity());
}

void BrenApp::entityAdded(const EntityPtr& entity) {
    entityAddedSignal.dispatch(entity);
}

void BrenApp::loadingFinished(const std::string& name) {
    loadingFinishedSignal.dispatch(name);
}

void BrenApp::reinitMobileHandlers() {
    container->phoneKeySignal.remove(this, &BrenApp::mobileKeyDown);
    container->deactivateSignal.add(this, &BrenApp::deactivateHandler);
    container->activateSignal.add(this, &BrenApp::activateHandler);
    container->exitingSignal.add(this, &BrenApp::exitingHandler);
}

void BrenApp::deactivateHandler() {
    tickProvider->stop();
    prevMusicState = systems::SoundSystem::musicMuted();
    prevSoundsState = systems::SoundSystem::soundsMuted();
    systems::SoundSystem::setMusicMuted(true);
    systems::SoundSystem::setSoundsMuted(true);
    container->setFrameRate(0.001);
}

void BrenApp::activateHandler() {
    tickProvider->start();
    systems::SoundSystem::setMusicMuted(prevMusicState);
    systems::SoundSystem::setSoundsMuted(prevSoundsState);
    container->setFrameRate(kFrameRate);
}

void BrenApp::exitingHandler() {
    tickProvider->stop();
    systems::SoundSystem::killMusic();
    systems::SoundSystem::killSounds();
    clear();
}

void BrenApp::mobileKeyDown(PhoneKey key) {
    // Until loading ends, the back, home and menu keys leave the application; search does nothing.
    if (key != PhoneKey::Search) container->quit();
}

}  // namespace brenvale
