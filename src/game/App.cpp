#include "game/App.h"

#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/systems/BasicFollowerSystem.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/systems/CollisionSystem.h"
#include "brenvale/systems/DynamicTextSystem.h"
#include "brenvale/systems/InputSystem.h"
#include "brenvale/systems/RevoluteJointSystem.h"
#include "brenvale/systems/RigidBodySystem.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/systems/ViewportSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "game/GameAssets.h"
#include "game/GameRegistrations.h"
#include "game/SceneDocuments.h"

namespace game {

using brenvale::BrenApp;
using namespace brenvale::systems;

namespace {
// The fourteen game tables, each parsed from "<stem>_data" with its key list "<stem>_data_key".
constexpr const char* kTables[] = {"gardens", "walls", "partners", "guns",  "pistol", "uzi",    "shotgun",
                                   "cannon",  "bfg",   "wifu",     "fox",   "sonic",  "medved", "unlocks"};

}  // namespace

App::App(platform::host::Host& container, std::string savesFile, std::optional<Start> start)
    : BrenApp(container, std::move(savesFile)), start_(std::move(start)) {
    registerGameClasses();
    init([this] { onInit(); });
}

void App::init(brenvale::Callback callback) {
    BrenApp::init(std::move(callback));
    registerSceneDocuments(xmls);
}

void App::embedAssets() { registerGameAssets(*assetManager); }

void App::configInitedHandler() {
    auto& gameConfig = *config->gameConfig;
    for (const char* stem : kTables) {
        const std::string base = std::string(stem) + "_data";
        gameConfig.set(std::string(stem) + "_stats",
                       brenvale::utils::GameConfig::parseRegularData(gameConfig.get(base), gameConfig.get(base + "_key")));
    }
}

void App::onInit() {
    if (config->gameConfig->get("resetSaves").toBool()) {
        config->resetGameStatsSaves();
        config->resetAchievementSaves();
    }
    Start start;
    if (start_) {
        start = *start_;
    } else {
        const auto release = config->gameConfig->get("releaseStart");
        if (release.isRecord()) {
            start.state = release.record().get("state").toText();
            start.scene = release.record().get("scene").toText();
        }
    }
    started_ = true;
    changeState(start.state);
    loadSceneFile(start.scene);
    SoundSystem::playMusic("music", true, 0.7);
}

void App::changeState(const std::string& state) {
    BrenApp::changeState(state);
    using P = SystemPriorities;
    // Every system is new, so every pause flag starts cleared; equal priorities run in the order added.
    engine->addSystem(std::make_shared<InputSystem>(container, config), P::preUpdate);
    engine->addSystem(std::make_shared<AnimationSystem>(), P::animate);
    engine->addSystem(std::make_shared<SpriteRendererSystem>(), P::render);
    engine->addSystem(std::make_shared<SoundSystem>(), P::updateEnd);
    engine->addSystem(std::make_shared<DynamicTextSystem>(), P::animate);
    if (state == "editor") return;
    engine->addSystem(std::make_shared<BehaviourSystem>(), P::move);
    engine->addSystem(std::make_shared<RevoluteJointSystem>(config, engine), P::move);
    engine->addSystem(std::make_shared<RigidBodySystem>(config, engine), P::move);
    engine->addSystem(std::make_shared<BasicFollowerSystem>(), P::move);
    engine->addSystem(std::make_shared<ViewportSystem>(container, config), P::render);
    engine->addSystem(std::make_shared<CollisionSystem>(), P::resolveCollisions);
}

}  // namespace game
