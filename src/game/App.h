#pragma once

#include <optional>
#include <string>

#include "brenvale/BrenApp.h"
#include "game/GameTables.h"
#include "platform/ads/AdExtension.h"

namespace game {

// The game's application. Where the game plugs into the engine:
// - classes (components, value codecs, scripts): GameRegistrations.cpp, one line each;
// - systems: the state table, StateSystems.cpp;
// - scenes: data/scenes/<name>.xml, every name listed in SceneDocuments.cpp;
// - prefabs: config/prefabs.xml; sounds, font and sheets: GameAssets.cpp.
class App : public brenvale::BrenApp {
public:
    struct Start {
        std::string state;
        std::string scene;
    };

    // start: the state and scene entered instead of the configuration's start record.
    // stage: as BrenApp's.
    explicit App(platform::host::Host& container, std::string savesFile = {}, std::optional<Start> start = {},
                 std::optional<platform::host::Size> stage = {});

    // The running application; every script reaches the game's services here.
    static App& current() { return static_cast<App&>(*instance); }

    void init(brenvale::Callback callback) override;
    void embedAssets() override;
    void changeState(const std::string& state) override;
    // Freezes physics, ropes, finger damage and presses at once and fades the screen out; the
    // callback runs once the screen is covered.
    void changeScreen(brenvale::Callback callback = {}) override;

    // The rules data, read again at every configuration init.
    const GameTables& tables() const { return tables_; }
    platform::ads::AdExtension& ads() { return ads_; }

    // True once the start callback has run.
    bool started() const { return started_; }

protected:
    void configInitedHandler() override;

private:
    void onInit();

    std::optional<Start> start_;
    bool started_ = false;
    GameTables tables_;
    platform::ads::AdExtension ads_;
};

}  // namespace game
