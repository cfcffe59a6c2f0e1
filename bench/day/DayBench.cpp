// One busy frame of a day, simulated and drawn headless through the game's own systems: 30
// attackers of every kind on the field (one carrying a vegetable off), the player holding the fire
// with the submachine gun and the shotgun in turn, so that both guns' bullets are in flight, and
// the hits' effects and particles. The boss day's busiest frame too: the boss summoning without a
// pause, its summons coming in, and all four partners out, each sent again as soon as it has
// left. Prints the frame time as a share of the 33.3 ms frame budget and the heap allocations of
// one steady frame. Every frame ends with glFinish, so a frame time holds the driver's whole work.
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
#include "game/scripts/Boss.h"
#include "game/scripts/GardenObject.h"
#include "game/scripts/Partner.h"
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
constexpr const char* kPartners[] = {"sonic", "fox", "medved", "wifu"};

template <class Script>
Script* scriptOf(const EntityPtr& e) {
    const auto b = e ? e->get<brenvale::components::Behaviour>() : nullptr;
    return b ? dynamic_cast<Script*>(b->script_class().get()) : nullptr;
}

// The day of the bench: busy, its field alone (background, plots, wall, player and display), the
// floor that drawing the field costs, or the boss day in full cry.
enum class Kind { busy, field, boss };

class BusyDay {
public:
    explicit BusyDay(Kind kind) : kind_(kind) {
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
        record.setCurDay(kind == Kind::boss ? 21 : 7);
        record.setWalls(6);
        for (size_t i = 0; i < 5; ++i) record.setGarden(i, 2 + static_cast<int32_t>(i));
        for (size_t i = 0; i < 3; ++i) record.setGun(i, 1);
        if (kind == Kind::boss)
            for (size_t i = 0; i < 4; ++i) record.setPartner(i, 6);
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
        if (kind == Kind::field) {
            for (int i = 0; i < 300; ++i) frame();
            return;
        }
        if (kind == Kind::boss) {
            game::DayStatus(*BrenApp::config->gameConfig).setAmmo(1, 1'000'000);
            boss_ = BrenApp::prefabManager->getFromPool("enemy_boss");
            auto* const t = boss_->get<brenvale::components::Transform>().get();
            t->x = 700;
            t->y = 330;
            const auto health = boss_->get<game::components::Health>();
            health->curHealth = health->maxHealth = 1e9;
            BrenApp::engine->addEntity(boss_);
            host_->injectTouchDown(0, 600, 300);
            PlayerBunny::instance->switchGunHandler("uzi");
            for (int i = 0; i < 600; ++i) frame();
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
        if (kind_ == Kind::boss) keepTheBossBusy();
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
    // The boss summons again as soon as it would laugh, and every partner that has left is sent
    // again at the launchers' target.
    void keepTheBossBusy() {
        if (const auto boss = scriptOf<game::scripts::Boss>(boss_); boss && boss->getState() == "laugh")
            boss->setState("spawn");
        for (const char* name : kPartners) {
            const std::string prefab = std::string("partner_") + name;
            bool out = false;
            for (const EntityPtr& e : BrenApp::engine->entities())
                if (const auto p = e->get<brenvale::components::Prefab>(); p && p->name == prefab) out = true;
            if (out) continue;
            const EntityPtr partner = BrenApp::prefabManager->getFromPool(prefab);
            scriptOf<game::scripts::Partner>(partner)->target = {650, 320};
            BrenApp::engine->addEntity(partner);
        }
    }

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
    Kind kind_;
    std::vector<EntityPtr> attackers_;
    EntityPtr boss_;
    long frames_ = 0;
};

struct Results {
    double frameSeconds = 0;
    double allocationsPerFrame = -1;
    long attackers = 0, bullets = 0, particles = 0;
    bool carrying = false;
};
Results busy, quiet, bossDay;

void measure(benchmark::State& state, Kind kind, Results& results) {
    BusyDay day(kind);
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
    measure(state, Kind::busy, busy);
}
void quietFieldFrame(benchmark::State& state) {
    measure(state, Kind::field, quiet);
}
void bossDayFrame(benchmark::State& state) {
    measure(state, Kind::boss, bossDay);
}
// Fixed counts: each run builds a whole application, so none is repeated to guess a count.
BENCHMARK(busyDayFrame)->Unit(benchmark::kMillisecond)->Iterations(900);
BENCHMARK(quietFieldFrame)->Unit(benchmark::kMillisecond)->Iterations(900);
BENCHMARK(bossDayFrame)->Unit(benchmark::kMillisecond)->Iterations(900);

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
    std::printf(
        "boss day, summoning with every partner out: %.2f ms, %.3f of the budget, %.2f allocations "
        "per frame; %ld attackers, %ld bullets, %ld effect sprites at the end\n",
        bossDay.frameSeconds * 1e3, bossDay.frameSeconds / kBudget, bossDay.allocationsPerFrame,
        bossDay.attackers, bossDay.bullets, bossDay.particles);
    return 0;
}
