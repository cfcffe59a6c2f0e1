#include "game/App.h"

#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/utils/GameConfig.h"
#include "game/GameRegistrations.h"
#include "game/SceneDocuments.h"

namespace game {

using brenvale::BrenApp;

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

void App::embedAssets() {}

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
}

void App::changeState(const std::string& state) {
    BrenApp::changeState(state);
    using brenvale::systems::BehaviourSystem;
    if (state != "editor") engine->addSystem(std::make_shared<BehaviourSystem>(), brenvale::systems::SystemPriorities::move);
}

}  // namespace game
