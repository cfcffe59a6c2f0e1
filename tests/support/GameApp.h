#pragma once

#include <string>
#include <typeindex>
#include <unordered_set>

#include "brenvale/BrenApp.h"
#include "game/StateSystems.h"

namespace support {

// The engine's application with some of the game's systems: in every state those of the listed
// classes, in the game's phases and order. For AppHarness<GameSystemsApp<...>>.
template <class... Systems>
class GameSystemsApp : public brenvale::BrenApp {
public:
    GameSystemsApp(platform::host::Host& host, const std::string& saves) : BrenApp(host, saves) {
        init([this] { started_ = true; });
    }
    void changeState(const std::string& state) override {
        BrenApp::changeState(state);
        static const std::unordered_set<std::type_index> wanted{typeid(Systems)...};
        for (const game::SystemRow& row : game::stateSystems())
            if (wanted.contains(row.type) && (row.inEditor || state != "editor"))
                engine->addSystem(row.make(), row.priority);
    }
    bool started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace support
