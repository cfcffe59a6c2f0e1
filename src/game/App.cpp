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
#include "game/systems/custom/CollectableReceiverSystem.h"
#include "game/systems/custom/CollisionSoundSystem.h"
#include "game/systems/custom/DamageInflictorSystem.h"
#include "game/systems/custom/DamageReceiverSystem.h"
#include "game/systems/custom/ExploderSystem.h"
#include "game/systems/custom/HealthSystem.h"
#include "game/systems/custom/KillOnClickSystem.h"
#include "game/systems/custom/KillOnTimerSystem.h"
#include "game/systems/custom/ParticleEmitterSystem.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "game/systems/custom/fingerDestroyerSystem.h"
#include "game/systems/gui/ButtonSystem.h"
#include "game/systems/gui/IconBarSystem.h"
#include "game/systems/gui/ParentSystem.h"
#include "game/systems/ui/ClickableSystem.h"
#include "game/systems/ui/SimpleBarSystem.h"

namespace game {

using brenvale::BrenApp;
using namespace brenvale::systems;

namespace {
// The fourteen game tables, each parsed from "<stem>_data" with its key list "<stem>_data_key".
constexpr const char* kTables[] = {"gardens", "walls", "partners", "guns", "pistol", "uzi",    "shotgun",
                                   "cannon",  "bfg",   "wifu",     "fox",  "sonic",  "medved", "unlocks"};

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
    registerGameAssets(*assetManager);
}

void App::configInitedHandler() {
    auto& gameConfig = *config->gameConfig;
    for (const char* stem : kTables) {
        const std::string base = std::string(stem) + "_data";
        gameConfig.set(std::string(stem) + "_stats",
                       brenvale::utils::GameConfig::parseRegularData(gameConfig.get(base),
                                                                     gameConfig.get(base + "_key")));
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
    namespace custom = systems::custom;
    namespace gui = systems::gui;
    namespace ui = systems::ui;
    auto add = [this](std::shared_ptr<platform::ecs::System> system, int priority) {
        engine->addSystem(std::move(system), priority);
    };
    // Every system is new, so every pause flag starts cleared. Equal priorities run in the
    // order added, and node lists hear of a new entity in the order they were made.
    add(std::make_shared<InputSystem>(container, config), P::preUpdate);
    add(std::make_shared<AnimationSystem>(), P::animate);
    add(std::make_shared<SpriteRendererSystem>(), P::render);
    add(std::make_shared<SoundSystem>(), P::updateEnd);
    add(std::make_shared<DynamicTextSystem>(), P::animate);
    if (state == "editor") return;
    add(std::make_shared<gui::ButtonSystem>(), P::update);
    add(std::make_shared<ui::ClickableSystem>(), P::update);
    add(std::make_shared<ui::SimpleBarSystem>(), P::update);
    add(std::make_shared<gui::ParentSystem>(), P::move);
    add(std::make_shared<BehaviourSystem>(), P::move);
    add(std::make_shared<RevoluteJointSystem>(config, engine), P::move);
    add(std::make_shared<RigidBodySystem>(config, engine), P::move);
    add(std::make_shared<custom::ExploderSystem>(), P::move);
    add(std::make_shared<BasicFollowerSystem>(), P::move);
    add(std::make_shared<gui::IconBarSystem>(), P::animate);
    add(std::make_shared<ViewportSystem>(container, config), P::render);
    add(std::make_shared<CollisionSystem>(), P::resolveCollisions);
    add(std::make_shared<custom::CollisionSoundSystem>(), P::resolveCollisions);
    add(std::make_shared<custom::fingerDestroyerSystem>(), P::resolveCollisions);
    add(std::make_shared<custom::KillOnTimerSystem>(), P::updateEnd);
    add(std::make_shared<custom::CollectableReceiverSystem>(), P::updateEnd);
    add(std::make_shared<custom::DamageInflictorSystem>(), P::updateEnd);
    add(std::make_shared<custom::DamageReceiverSystem>(), P::updateEnd);
    add(std::make_shared<custom::HealthSystem>(), P::updateEnd);
    add(std::make_shared<custom::SpecialFXSystem>(), P::updateEnd);
    add(std::make_shared<custom::ParticleEmitterSystem>(), P::updateEnd);
    add(std::make_shared<custom::KillOnClickSystem>(), P::updateEnd);
}

}  // namespace game
