// One busy frame of a day, simulated and drawn headless through the game's own systems: 30
// attackers of every kind on the field (one carrying a vegetable off), the player holding the fire
// with the submachine gun and the shotgun in turn, so that both guns' bullets are in flight, and
// the hits' effects and particles. Prints the frame time as a share of the 33.3 ms frame budget and
// the heap allocations of one steady frame. Every frame ends with glFinish, so a frame time holds
// the driver's whole work.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/DayStatus.h"
#include "game/PlayerRecord.h"
#include "game/components/Health.h"
#include "game/scripts/BasicAttacker.h"
#include "game/scripts/GardenObject.h"
#include "game/scripts/PlayerBunny.h"
#include "game/scripts/states/LevelStateScript.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/host/Host.h"

namespace {

using brenvale::BrenApp;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

constexpr int kAttackers = 30;
constexpr const char* kTypes[] = {"goblin1",   "jumperBeast", "orc",  "snake",
                                  "mageBeast", "deathKnight", "rider"};
// Frames between the player's gun changes: both guns' bullets stay in flight.
constexpr int kGunEvery = 20;
constexpr double kBudget = 1.0 / 30;

template <class Script>
Script* scriptOf(const EntityPtr& e) {
    const auto b = e ? e->get<brenvale::components::Behaviour>() : nullptr;
    return b ? dynamic_cast<Script*>(b->script_class().get()) : nullptr;
}

// The day of the bench: busy, or its field alone (background, plots, wall, player and display),
// the floor that drawing the field costs.
class BusyDay {
public:
    explicit BusyDay(bool busy) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        brenvale::utils::Random::seed(1);
        folder_ = std::filesystem::temp_directory_path() / "bunny-garden-bench-day";
        std::filesystem::create_directories(folder_);
        host_ = std::make_unique<platform::host::Host>();
        app_ = std::make_unique<game::App>(*host_, (folder_ / "saves.db").string(),
                                           game::App::Start{"menu", "title_menu"});
        while (!app_->started()) host_->runFrames(1);

        // A strong record on a day without panel: every plot planted, the wall, three guns.
        BrenApp::config->resetGameStatsSaves();
        game::PlayerRecord record(BrenApp::config->playerStats());
        record.setCurDay(7);
        record.setWalls(6);
        for (size_t i = 0; i < 5; ++i) record.setGarden(i, 2 + static_cast<int32_t>(i));
        for (size_t i = 0; i < 3; ++i) record.setGun(i, 1);
        app_->changeState("level");
        app_->loadSceneFile("level0");
        using game::scripts::PlayerBunny;
        using game::scripts::states::LevelStateScript;
        for (int i = 0; i < 2000; ++i) {
            host_->runFrames(1);
            if (LevelStateScript::instance && LevelStateScript::instance->getState() == "presentUnlock")
                LevelStateScript::instance->desc_btn_callbackHandler(nullptr);
            if (LevelStateScript::instance && LevelStateScript::instance->getState() == "idle" &&
                PlayerBunny::instance && PlayerBunny::instance->getState() == "idle")
                break;
        }
        // The field is the bench's: no more waves, and the day's attackers leave.
        BrenApp::instance->collectEntity(LevelStateScript::pWaveCommander);
        for (const EntityPtr& e : BrenApp::engine->entities())
            if (const auto p = e->get<brenvale::components::Prefab>(); p && p->name.rfind("enemy_", 0) == 0)
                BrenApp::instance->collectEntity(e);
        host_->runFrames(1);
        if (!busy) {
            for (int i = 0; i < 300; ++i) frame();
            return;
        }

        game::DayStatus status(*BrenApp::config->gameConfig);
        for (size_t gun = 1; gun < 3; ++gun) status.setAmmo(gun, 1'000'000);
        for (int i = 0; i < kAttackers; ++i) addAttacker(i);
        // One of them takes a vegetable lying before it and carries it off, slowly.
        const EntityPtr carrier = attackers_.front();
        const EntityPtr vegetable = BrenApp::prefabManager->getFromPool("garden_object");
        auto* const at = vegetable->get<brenvale::components::Transform>().get();
        at->x = carrier->get<brenvale::components::Transform>()->x - 40;
        at->y = carrier->get<brenvale::components::Transform>()->y;
        BrenApp::engine->addEntity(vegetable);
        scriptOf<game::scripts::GardenObject>(vegetable)->setState("idle");
        scriptOf<game::scripts::BasicAttacker>(carrier)->getGardenObject(vegetable);

        host_->injectTouchDown(0, 600, 300);
        PlayerBunny::instance->switchGunHandler("uzi");
        // Warm up: pools, lists and the physics world grow to the scene's size.
        for (int i = 0; i < 300; ++i) frame();
    }
    ~BusyDay() {
        app_.reset();
        host_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void frame() {
        if (++frames_ % kGunEvery == 0 && !attackers_.empty())
            game::scripts::PlayerBunny::instance->switchGunHandler(frames_ / kGunEvery % 2 ? "shotgun"
                                                                                           : "uzi");
        host_->runFrames(1);
        glFinish();
    }

    // What the field holds now.
    void census(long& attackers, long& bullets, long& particles) const {
        attackers = bullets = particles = 0;
        for (const EntityPtr& e : BrenApp::engine->entities()) {
            const auto p = e->get<brenvale::components::Prefab>();
            if (!p) continue;
            attackers += p->name.rfind("enemy_", 0) == 0;
            bullets += p->name.rfind("bullet_", 0) == 0;
            particles += p->name == "genericFXSource";
        }
    }
    bool carrying() const {
        return !attackers_.empty() && scriptOf<game::scripts::BasicAttacker>(attackers_.front())->carried();
    }

private:
    void addAttacker(int i) {
        const EntityPtr e = BrenApp::prefabManager->getFromPool(std::string("enemy_") + kTypes[i % 7]);
        auto* const t = e->get<brenvale::components::Transform>().get();
        t->x = 320 + (i % 10) * 46;
        t->y = 190 + (i / 10) * 110 + (i % 2) * 30;
        // They stay on the field and in its middle: hit, they are pushed back and come again.
        auto* const script = scriptOf<game::scripts::BasicAttacker>(e);
        script->moveSpeed = 4;
        script->returnSpeed = 4;
        const auto health = e->get<game::components::Health>();
        health->curHealth = health->maxHealth = 1e9;
        BrenApp::engine->addEntity(e);
        attackers_.push_back(e);
    }

    std::filesystem::path folder_;
    std::unique_ptr<platform::host::Host> host_;
    std::unique_ptr<game::App> app_;
    std::vector<EntityPtr> attackers_;
    long frames_ = 0;
};

struct Results {
    double frameSeconds = 0;
    double allocationsPerFrame = -1;
    long attackers = 0, bullets = 0, particles = 0;
    bool carrying = false;
};
Results busy, quiet;

void measure(benchmark::State& state, bool isBusy, Results& results) {
    BusyDay day(isBusy);
    long frames = 0;
    const long before = heapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        day.frame();
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    results.frameSeconds = seconds / double(frames);
    results.allocationsPerFrame = double(heapAllocations() - before) / double(frames);
    day.census(results.attackers, results.bullets, results.particles);
    results.carrying = day.carrying();
    state.counters["budget"] = results.frameSeconds / kBudget;
    state.counters["allocations/frame"] = results.allocationsPerFrame;
}

void busyDayFrame(benchmark::State& state) {
    measure(state, true, busy);
}
void quietFieldFrame(benchmark::State& state) {
    measure(state, false, quiet);
}
// Fixed counts: each run builds a whole application, so none is repeated to guess a count.
BENCHMARK(busyDayFrame)->Unit(benchmark::kMillisecond)->Iterations(900);
BENCHMARK(quietFieldFrame)->Unit(benchmark::kMillisecond)->Iterations(900);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nbusy day frame: %.2f ms, %.3f of the 33.3 ms budget (goal at most 0.10)\n",
                busy.frameSeconds * 1e3, busy.frameSeconds / kBudget);
    std::printf("heap allocations per steady frame: %.2f (goal 0)\n", busy.allocationsPerFrame);
    std::printf("on the field at the end: %ld attackers, %ld bullets, %ld effect sprites; a vegetable %s\n",
                busy.attackers, busy.bullets, busy.particles, busy.carrying ? "carried" : "not carried");
    std::printf("the field alone: %.2f ms, %.3f of the budget, %.2f allocations per frame\n",
                quiet.frameSeconds * 1e3, quiet.frameSeconds / kBudget, quiet.allocationsPerFrame);
    return 0;
}
