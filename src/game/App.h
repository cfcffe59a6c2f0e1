#pragma once

#include <optional>
#include <string>

#include "brenvale/BrenApp.h"

namespace game {

// The game's application: its registrations, scenes, assets and tables, and the systems of each state.
class App : public brenvale::BrenApp {
public:
    struct Start {
        std::string state;
        std::string scene;
    };

    // start: the state and scene entered instead of the configuration's start record.
    explicit App(platform::host::Host& container, std::string savesFile = {},
                 std::optional<Start> start = {});

    void init(brenvale::Callback callback) override;
    void embedAssets() override;
    void changeState(const std::string& state) override;

    // True once the start callback has run.
    bool started() const { return started_; }

protected:
    void configInitedHandler() override;

private:
    void onInit();

    std::optional<Start> start_;
    bool started_ = false;
};

}  // namespace game
