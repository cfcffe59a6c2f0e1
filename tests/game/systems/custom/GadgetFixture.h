#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/ScriptHooks.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/App.h"
#include "platform/host/EmbeddedFiles.h"
#include "support/AppHarness.h"

namespace platform::physics {
inline std::ostream& operator<<(std::ostream& out, const Vec2& v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
}  // namespace platform::physics

namespace gadget_test {

using brenvale::BrenApp;
using brenvale::components::Transform;
using platform::physics::BodyId;
using platform::physics::Vec2;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

struct Effect {
    std::string name;
    double x = 0;
    double y = 0;
    bool operator==(const Effect&) const = default;
};

// A table's cases print as their names.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

inline std::ostream& operator<<(std::ostream& out, const Effect& e) {
    return out << e.name << "@" << e.x << "," << e.y;
}

// Adds the entities of a scene document's body (the elements inside <level>).
inline void load(const std::string& entities) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(("<level>" + entities + "</level>").c_str()));
    BrenApp::instance->loadSceneFile(doc, false);
}

// A prefab instance at (x, y) turned by rotation, its id set, with component elements that override
// the prefab's fields.
inline std::string instance(const std::string& prefab, const std::string& id, double x, double y,
                            const std::string& overrides = "", double rotation = 0) {
    std::ostringstream s;
    s.precision(17);
    s << "<entity><component cclass=\"brenvale.components::Prefab\" name=\"" << prefab << "\"/>"
      << "<component cclass=\"brenvale.components::Transform\" x=\"" << x << "\" y=\"" << y
      << "\" rotation=\"" << rotation << "\"/>"
      << "<component cclass=\"brenvale.components::EditorProperties\" id=\"" << id << "\"/>" << overrides
      << "</entity>";
    return s.str();
}

// The first entity in the engine whose editor id is id.
inline EntityPtr byId(const std::string& id) {
    for (const EntityPtr& e : BrenApp::engine->entities())
        if (const auto p = e->get<brenvale::components::EditorProperties>(); p && p->id == id) return e;
    return nullptr;
}

inline platform::physics::World& world() {
    return brenvale::utils::PhysicsOperations::getWorld();
}

inline BodyId bodyOf(const EntityPtr& e) {
    return e->get<brenvale::components::RigidBody>()->body;
}

inline Vec2 velocity(const EntityPtr& e) {
    return world().velocity(bodyOf(e));
}

inline Vec2 position(const EntityPtr& e) {
    return world().position(bodyOf(e));
}

inline double mass(const EntityPtr& e) {
    return world().mass(bodyOf(e));
}

inline void setVelocity(const EntityPtr& e, Vec2 v) {
    world().setVelocity(bodyOf(e), v);
}

inline bool inEngine(const EntityPtr& e) {
    return e && BrenApp::engine->contains(e);
}

// The game's application with the assets the gadgets' prefabs name: the sheet of their pictures and
// the sounds they play. Decoding every sheet and sound would take seconds per test.
class GadgetApp : public game::App {
public:
    using App::App;
    void embedAssets() override {
        const auto bytes = [](const std::string& path) { return *platform::host::EmbeddedFiles::find(path); };
        for (const char* key : {"throw_2", "teleporter_down", "button_down", "disappear"})
            assetManager->addSoundData(key, bytes(std::string("data/sounds/") + key + ".ogg"));
        assetManager->makeCustomDataFromSpritesheet(bytes("data/atlases/misc1.png"),
                                                    bytes("data/atlases/misc1.xml"));
    }
};

// The game itself in the state "level", with its whole set of systems in their order and its embedded
// prefabs, over a scene given as text. The world has no gravity. Effect requests are noted rather
// than started.
class GadgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        harness = std::make_unique<support::AppHarness<GadgetApp>>(game::App::Start{"level", ""});
        host = harness->host.get();
        ASSERT_TRUE(harness->app->started());
        savedAddSFX_ = brenvale::scripts::ScriptHooks::addSFX;
        brenvale::scripts::ScriptHooks::addSFX = [this](const std::string& name, double x, double y) {
            effects.push_back({name, x, y});
        };
        brenvale::systems::SoundSystem::killSounds();
        soundsBefore_ = brenvale::systems::SoundSystem::playLog().entries().size();
    }
    void TearDown() override {
        brenvale::scripts::ScriptHooks::addSFX = savedAddSFX_;
        brenvale::systems::SoundSystem::killSounds();
        if (BrenApp::engine) {
            BrenApp::engine->removeAllEntities();
            BrenApp::engine->removeAllSystems();
        }
        harness.reset();
    }

    void frames(int n = 1) { host->runFrames(n); }
    // A touch at (x, y) for one frame, in which the clickables see its press, then its release.
    void tap(double x, double y) {
        host->injectTouchDown(0, x, y);
        frames();
        host->injectTouchUp(0);
    }

    // The sound keys played since the test began.
    std::vector<std::string> sounds() const {
        const auto& entries = brenvale::systems::SoundSystem::playLog().entries();
        std::vector<std::string> keys;
        for (std::size_t i = soundsBefore_; i < entries.size(); ++i) keys.push_back(entries[i].key);
        return keys;
    }

    std::unique_ptr<support::AppHarness<GadgetApp>> harness;
    platform::host::Host* host = nullptr;
    std::vector<Effect> effects;

private:
    std::function<void(const std::string&, double, double)> savedAddSFX_;
    std::size_t soundsBefore_ = 0;
};

}  // namespace gadget_test
