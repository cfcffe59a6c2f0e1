// Loads a 500-entity scene of prefab instances from warm pools, against parsing the same
// document with pugixml alone; prints the time of one load and the ratio (goal: at most 3).
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/EngineRegistrations.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "platform/ecs/Engine.h"

namespace {

using brenvale::BrenApp;
using brenvale::utils::DataOperations;

constexpr int kEntities = 500;
constexpr int kPrefabs = 5;

std::string prefabDocument() {
    std::string text = "<prefabs>";
    for (int p = 0; p < kPrefabs; ++p)
        text += "<prefab><component cclass=\"brenvale.components::Prefab\" name=\"p" + std::to_string(p) +
                "\" precache=\"" + std::to_string(kEntities / kPrefabs) +
                "\"/><component cclass=\"brenvale.components::Transform\" scale_x=\"2\"/>"
                "<component cclass=\"brenvale.components::EditorProperties\" id=\"item\"/></prefab>";
    return text + "</prefabs>";
}

std::string sceneDocument() {
    std::string text = "<level>";
    for (int i = 0; i < kEntities; ++i)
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
        BrenApp::prefabManager = std::make_shared<brenvale::utils::PrefabManager>();
        platform::ecs::Signal<> frame;
        bool done = false;
        BrenApp::prefabManager->init(prefabDocument(), frame, {}, [&] { done = true; });
        while (!done) frame.dispatch();
        scene.load_string(sceneText.c_str());
    }
    brenvale::utils::AssetManager assets;
    std::string sceneText = sceneDocument();
    pugi::xml_document scene;
};

World& world() {
    static World w;
    return w;
}

void BM_ParseOnly(benchmark::State& state) {
    const std::string& text = world().sceneText;
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    }
}

void BM_LoadFromWarmPools(benchmark::State& state) {
    World& w = world();
    auto& engine = *BrenApp::engine;
    for (auto _ : state) {
        DataOperations::XMLtoEngine(&w.scene, engine, *BrenApp::prefabManager, w.assets, false);
        state.PauseTiming();
        if (engine.numEntities() != kEntities) state.SkipWithError("the scene did not load whole");
        DataOperations::clearEngine(engine);  // back to the pools for the next load
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFromWarmPools)->Unit(benchmark::kMicrosecond);

// Prints the ratio of the two after the usual report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.benchmark_name() == "BM_ParseOnly") parse = r.GetAdjustedRealTime();
            if (r.benchmark_name() == "BM_LoadFromWarmPools") load = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (parse > 0 && load > 0)
            std::printf("one load of %d entities: %.1f us; load / parse = %.2f (goal: at most 3)\n",
                        kEntities, load, load / parse);
    }
    double parse = 0, load = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
