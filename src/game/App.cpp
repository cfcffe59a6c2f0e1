#include "game/App.h"

#include <stdexcept>
#include <string_view>

#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/systems/InputSystem.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/systems/ViewportSystem.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/host/EmbeddedFiles.h"
#include "game/GameRegistrations.h"
#include "game/SceneDocuments.h"

namespace game {

using brenvale::BrenApp;
using namespace brenvale::systems;

namespace {
// The fourteen game tables, each parsed from "<stem>_data" with its key list "<stem>_data_key".
constexpr const char* kTables[] = {"gardens", "walls", "partners", "guns",  "pistol", "uzi",    "shotgun",
                                   "cannon",  "bfg",   "wifu",     "fox",   "sonic",  "medved", "unlocks"};

constexpr const char* kSounds[] = {
    "button_down",  "button_over",     "throw_carrot",   "cannon",          "demon_die",      "disappear",
    "freezer",      "harpoon",         "rocket_boom",    "pickup_carrot",   "pistol_shot",    "pistol_reload",
    "silenced_pistol", "shotgun",      "shotgun_reload", "rifle1",          "score",          "score_end",
    "enemy_hit",    "teleporter_down", "bullet_collide", "knock_down",      "gem",            "throw_2",
    "roar",         "boss_laugh",      "stolen_bonus",   "ferlaski__disenchant", "rock_damage", "wood_destroyed",
    "combinator",   "kids_yeah",       "onfire",         "thunder1",        "wall0",          "wall1",
    "wall2",        "birds",           "success1",       "music"};

constexpr const char* kSpriteSheets[] = {"ui", "partners", "enemies1", "enemies2", "misc1", "misc2"};

std::string_view embedded(const std::string& path) {
    const auto bytes = platform::host::EmbeddedFiles::find(path);
    if (!bytes) throw std::runtime_error("the program holds no \"" + path + "\"");
    return *bytes;
}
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

void App::embedAssets() {
    auto& assets = *assetManager;
    for (const char* key : kSounds) assets.addSoundData(key, embedded(std::string("data/sounds/") + key + ".ogg"));
    assets.addFontData("TAVERLIN_SANDOME", embedded("data/fonts/ComicNeue-BoldItalic.otf"));
    for (const char* sheet : kSpriteSheets)
        assets.makeCustomDataFromSpritesheet(embedded(std::string("data/atlases/") + sheet + ".png"),
                                             embedded(std::string("data/atlases/") + sheet + ".xml"));
}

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
    if (state == "editor") return;
    engine->addSystem(std::make_shared<BehaviourSystem>(), P::move);
    engine->addSystem(std::make_shared<ViewportSystem>(container, config), P::render);
}

}  // namespace game
