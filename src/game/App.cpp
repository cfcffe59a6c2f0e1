/*
 * Starts the game and moves it between states and screens. The constructor registers the classes,
 * then init() runs the engine's set-up with onInit() as its callback, which picks a state and a
 * scene, enters them and starts the music. A change of state adds systems to the engine; a change
 * of screen halts some of them and starts the fade.
 */
#include "game/App.h"

#include "brenvale/systems/RigidBodySystem.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "game/GameAssets.h"
#include "game/GameRegistrations.h"
#include "game/SceneDocuments.h"
#include "game/StateSystems.h"
#include "game/scripts/ui/ScreenChanger.h"
#include "game/systems/RopeSystem.h"
#include "game/systems/custom/fingerDestroyerSystem.h"
#include "game/systems/gui/ButtonSystem.h"
#include "game/systems/ui/ClickableSystem.h"

namespace game {

using brenvale::BrenApp;

App::App(platform::host::Host& container, std::string savesFile, std::optional<Start> start,
         std::optional<platform::host::Size> stage)
    : BrenApp(container, std::move(savesFile), stage), start_(std::move(start)) {
    registerGameClasses();
    // While this constructor runs, virtual calls stop at App's versions. An override such as
    // EditorApp::changeState() is reached only when the callback fires after construction.
    init([this] { onInit(); });
}

void App::init(brenvale::Callback callback) {
    BrenApp::init(std::move(callback));
    registerSceneDocuments(xmls);
}

void App::embedAssets() {
    registerGameAssets(*assetManager);
}

void App::configInitedHandler() {
    tables_ = GameTables::parse(*config->gameConfig);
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
    // The state goes first, so that its systems are on the engine when the scene is loaded.
    changeState(start.state);
    loadSceneFile(start.scene);
    brenvale::systems::SoundSystem::playMusic("music", true, 0.7);
}

void App::changeState(const std::string& state) {
    BrenApp::changeState(state);
    // Every system is new, so every pause flag starts cleared.
    for (const SystemRow& row : stateSystems())
        if (row.inEditor || state != "editor") engine->addSystem(row.make(), row.priority);
}

void App::changeScreen(brenvale::Callback callback) {
    // A state may lack some of these systems, so each lookup is checked. Nothing here switches
    // them on again; the next changeState() brings new ones.
    if (const auto s = engine->getSystem<brenvale::systems::RigidBodySystem>()) s->bActive = false;
    if (const auto s = engine->getSystem<systems::RopeSystem>()) s->bActive = false;
    if (const auto s = engine->getSystem<systems::custom::fingerDestroyerSystem>()) s->bActive = false;
    if (const auto s = engine->getSystem<systems::gui::ButtonSystem>()) s->bActive = false;
    if (const auto s = engine->getSystem<systems::ui::ClickableSystem>()) s->bActive = false;
    scripts::ui::ScreenChanger::setup(true, std::move(callback));
}

}  // namespace game
