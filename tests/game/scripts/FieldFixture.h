#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DayFixture.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/scripts/ScriptHooks.h"
#include "brenvale/systems/SoundSystem.h"
#include "game/components/Health.h"
#include "game/scripts/BasicAttacker.h"
#include "game/scripts/GardenObject.h"

namespace day_test {

using game::scripts::BasicAttacker;
using game::scripts::GardenObject;

// A day of "level0" on the first day, held at its first panel, so that no wave comes: the tests
// put the attackers and vegetables on the field themselves. Effects are recorded, not played.
class FieldTest : public DayTest {
protected:
    struct Effect {
        std::string name;
        double x, y;
    };

    void TearDown() override {
        if (savedAddSFX_) brenvale::scripts::ScriptHooks::addSFX = savedAddSFX_;
    }

    // The first day with the record changed by `edit`; the sounds and effects counted from here.
    void startField(const std::function<void(PlayerRecord&)>& edit = {}) {
        startDay([&](PlayerRecord& r) {
            r.setCurDay(0);
            if (edit) edit(r);
        });
        // The effects system installs its hook with every state; this one records instead.
        if (!savedAddSFX_) savedAddSFX_ = brenvale::scripts::ScriptHooks::addSFX;
        brenvale::scripts::ScriptHooks::addSFX = [this](const std::string& name, double x, double y) {
            effects.push_back({name, x, y});
        };
        effects.clear();
        soundsBefore_ = brenvale::systems::SoundSystem::playLog().entries().size();
    }

    // An attacker of the type at (x, y), its script's fields set by `tune` before it joins.
    static EntityPtr spawn(double x, double y, const std::function<void(BasicAttacker&)>& tune = {},
                           const std::string& type = "goblin1") {
        const EntityPtr e = BrenApp::prefabManager->getFromPool("enemy_" + type);
        EXPECT_TRUE(e) << type;
        if (!e) return nullptr;
        auto* const t = e->get<brenvale::components::Transform>().get();
        t->x = x;
        t->y = y;
        if (tune) tune(*scriptOf<BasicAttacker>(e));
        BrenApp::engine->addEntity(e);
        return e;
    }
    // A vegetable of the plot lying at (x, y), as if thrown there.
    static EntityPtr lyingVegetable(double x, double y, int32_t plot = 2) {
        const EntityPtr e = BrenApp::prefabManager->getFromPool("garden_object");
        auto* const t = e->get<brenvale::components::Transform>().get();
        t->x = x;
        t->y = y;
        scriptOf<GardenObject>(e)->gardenNum = plot;
        BrenApp::engine->addEntity(e);
        scriptOf<GardenObject>(e)->setState("idle");
        return e;
    }
    static BasicAttacker& attacker(const EntityPtr& e) { return *scriptOf<BasicAttacker>(e); }
    static GardenObject& vegetable(const EntityPtr& e) { return *scriptOf<GardenObject>(e); }
    static std::string stateOf(const EntityPtr& e) {
        const auto b = e->get<brenvale::components::Behaviour>();
        return b && b->script_class() ? b->script_class()->getState() : std::string();
    }
    static game::components::Health& health(const EntityPtr& e) {
        return *e->get<game::components::Health>();
    }
    static void hit(const EntityPtr& e, double amount) { health(e).changeHealthSignal.dispatch(e, amount); }
    static bool inEngine(const EntityPtr& e) { return BrenApp::engine->contains(e); }
    static bool facingRight(const EntityPtr& e) { return e->get<brenvale::components::Transform>()->mirror; }
    static double alpha(const EntityPtr& e) { return e->get<brenvale::components::SpriteRenderer>()->alpha; }
    static std::string label(const EntityPtr& e) {
        return e->get<brenvale::components::Animation>()->animatorState->label;
    }

    // The states an entity's script passes through, one entry per change, frame by frame until
    // `until` holds or the limit passes.
    static std::vector<std::string> statesUntil(const EntityPtr& e, const std::function<bool()>& until,
                                                int limit = 1200) {
        std::vector<std::string> seen{stateOf(e)};
        for (int i = 0; i < limit && !until(); ++i) {
            app->frames(1);
            const std::string now = inEngine(e) ? stateOf(e) : "(removed)";
            if (now != seen.back()) seen.push_back(now);
        }
        return seen;
    }

    // The sound keys played since the field was started.
    std::vector<std::string> sounds() const {
        const auto& entries = brenvale::systems::SoundSystem::playLog().entries();
        std::vector<std::string> keys;
        for (size_t i = soundsBefore_; i < entries.size(); ++i) keys.push_back(entries[i].key);
        return keys;
    }
    size_t count(const std::string& sound) const {
        size_t n = 0;
        for (const auto& key : sounds()) n += key == sound;
        return n;
    }
    bool played(const std::string& effect) const {
        for (const auto& e : effects)
            if (e.name == effect) return true;
        return false;
    }

    std::vector<Effect> effects;

private:
    std::function<void(const std::string&, double, double)> savedAddSFX_;
    size_t soundsBefore_ = 0;
};

}  // namespace day_test
