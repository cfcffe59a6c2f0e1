// Loads scenes of prefab instances from warm pools, against parsing the same document with pugixml
// alone, and tears them down again. Prints the time of one 500-entity load and the ratio to the parse
// (goal: at most 3), and the load and teardown times per entity at 500, 5,000 and 50,000 entities,
// which must stay within 1.5x of each other: both are linear in the number of entities.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/EngineRegistrations.h"
#include "brenvale/node/EditorPropertiesNode.h"
#include "brenvale/node/PrefabNode.h"
#include "brenvale/node/SpriteRendererNode.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "platform/ecs/Engine.h"

namespace {

using brenvale::BrenApp;
using brenvale::utils::DataOperations;

constexpr int kPrefabs = 5;
constexpr int kRatioEntities = 500;
constexpr int kMostEntities = 50000;

std::string prefabDocument() {
    std::string text = "<prefabs>";
    for (int p = 0; p < kPrefabs; ++p)
        text += "<prefab><component cclass=\"brenvale.components::Prefab\" name=\"p" + std::to_string(p) +
                "\" precache=\"" + std::to_string(kMostEntities / kPrefabs) +
                "\"/><component cclass=\"brenvale.components::Transform\" scale_x=\"2\"/>"
                "<component cclass=\"brenvale.components::SpriteRenderer\"/>"
                "<component cclass=\"brenvale.components::EditorProperties\" id=\"item\"/></prefab>";
    return text + "</prefabs>";
}

std::string sceneDocument(int entities) {
    std::string text = "<level>";
    for (int i = 0; i < entities; ++i)
        text += "<entity><component cclass=\"brenvale.components::Prefab\" name=\"p" +
                std::to_string(i % kPrefabs) +
                "\"/><component cclass=\"brenvale.components::Transform\" x=\"" + std::to_string(i) +
                ".5\" y=\"" + std::to_string(i * 2) +
                "\" rotation=\"0.25\"/><component "
                "cclass=\"brenvale.components::EditorProperties\" id=\"e" +
                std::to_string(i) + "\"/></entity>";
    return text + "</level>";
}

struct World {
    World() {
        brenvale::registerEngineClasses();
        BrenApp::engine = std::make_shared<platform::ecs::Engine>();
        // Held as the systems of a state hold theirs, so that every load and removal reaches them.
        sprites = BrenApp::engine->getNodeList<brenvale::node::SpriteRendererNode>();
        props = BrenApp::engine->getNodeList<brenvale::node::EditorPropertiesNode>();
        prefabs = BrenApp::engine->getNodeList<brenvale::node::PrefabNode>();
        BrenApp::prefabManager = std::make_shared<brenvale::utils::PrefabManager>();
        platform::ecs::Signal<> frame;
        bool done = false;
        BrenApp::prefabManager->init(prefabDocument(), frame, {}, [&] { done = true; });
        while (!done) frame.dispatch();
    }
    // The parsed scene of that many entities, and its text.
    struct Scene {
        std::string text;
        pugi::xml_document doc;
    };
    const Scene& scene(int entities) {
        auto& held = scenes[entities];
        if (!held) {
            held = std::make_unique<Scene>();
            held->text = sceneDocument(entities);
            held->doc.load_string(held->text.c_str());
        }
        return *held;
    }
    brenvale::utils::AssetManager assets;
    std::map<int, std::unique_ptr<Scene>> scenes;
    std::shared_ptr<platform::ecs::NodeList<brenvale::node::SpriteRendererNode>> sprites;
    std::shared_ptr<platform::ecs::NodeList<brenvale::node::EditorPropertiesNode>> props;
    std::shared_ptr<platform::ecs::NodeList<brenvale::node::PrefabNode>> prefabs;
};

World& world() {
    static World w;
    return w;
}

void load(const pugi::xml_document& doc, benchmark::State& state, int entities) {
    DataOperations::XMLtoEngine(&doc, *BrenApp::engine, *BrenApp::prefabManager, world().assets, false);
    if (BrenApp::engine->numEntities() != static_cast<std::size_t>(entities))
        state.SkipWithError("the scene did not load whole");
}

void perEntity(benchmark::State& state, int entities) {
    state.counters["per_entity"] = benchmark::Counter(
        entities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ParseOnly(benchmark::State& state) {
    const std::string& text = world().scene(kRatioEntities).text;
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    }
}

void BM_LoadFromWarmPools(benchmark::State& state) {
    const int entities = static_cast<int>(state.range(0));
    const auto& scene = world().scene(entities);
    for (auto _ : state) {
        load(scene.doc, state, entities);
        state.PauseTiming();
        DataOperations::clearEngine(*BrenApp::engine);  // back to the pools for the next load
        state.ResumeTiming();
    }
    perEntity(state, entities);
}

void BM_TearDown(benchmark::State& state) {
    const int entities = static_cast<int>(state.range(0));
    const auto& scene = world().scene(entities);
    for (auto _ : state) {
        state.PauseTiming();
        load(scene.doc, state, entities);
        state.ResumeTiming();
        DataOperations::clearEngine(*BrenApp::engine);
    }
    perEntity(state, entities);
}

// Each measured five times: the machine is shared, and the fastest run is the one least disturbed.
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_LoadFromWarmPools)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);
BENCHMARK(BM_TearDown)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// After the usual report: the load against the parse, and how far the per-entity times of each size
// spread, each from its fastest run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            const std::string& function = r.run_name.function_name;
            const std::string& args = r.run_name.args;
            if (function == "BM_ParseOnly") fastest(parse, r.GetAdjustedRealTime());
            if (function == "BM_LoadFromWarmPools" && args == std::to_string(kRatioEntities))
                fastest(load, r.GetAdjustedRealTime());
            const auto counter = r.counters.find("per_entity");
            if (counter != r.counters.end())
                fastest(perEntity[function][std::stoi(args)], counter->second.value * 1e9);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (parse > 0 && load > 0)
            std::printf("one load of %d entities: %.1f us; load / parse = %.2f (goal: at most 3)\n",
                        kRatioEntities, load, load / parse);
        for (const auto& [function, bySize] : perEntity) {
            double least = 0, most = 0;
            std::printf("%s, ns an entity:", function.c_str());
            for (const auto& [entities, time] : bySize) {
                std::printf(" %.0f at %d,", time, entities);
                least = least > 0 ? std::min(least, time) : time;
                most = std::max(most, time);
            }
            std::printf(" spread %.2f (goal: at most 1.5)\n", most / least);
        }
    }

private:
    static void fastest(double& held, double time) { held = held > 0 ? std::min(held, time) : time; }

    double parse = 0, load = 0;
    // The fastest run of each benchmark at each size.
    std::map<std::string, std::map<int, double>> perEntity;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
