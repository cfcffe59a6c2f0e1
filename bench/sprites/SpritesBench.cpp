// 10,000 sprites of one atlas over 10 layers, drawn headless through the engine's sprite
// renderer and viewport, and the same quads through SDL_Renderer's GLES2 back end. Prints the
// ratio of their frame times and the heap allocations of one steady engine frame.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/systems/ViewportSystem.h"
#include "platform/ecs/Engine.h"
#include "platform/gpu/Context.h"
#include "platform/gpu/Texture.h"
#include "platform/host/Host.h"

namespace {

using brenvale::BrenApp;
using namespace brenvale::components;
using brenvale::systems::SpriteRendererSystem;
using brenvale::systems::ViewportSystem;

constexpr int screenWidth = 800, screenHeight = 500;
constexpr int numSprites = 10000, numLayers = 10;
constexpr int atlasSide = 128, cellSide = 32, cells = atlasSide / cellSide;

struct Quad {
    int layer, cell;
    double x, y, rotation, scale;
    bool mirror;
};

// The same scene for both renderers: fixed seed, every layer a tenth of the sprites.
std::vector<Quad> makeQuads() {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(0, screenWidth), y(0, screenHeight), turn(-3.14, 3.14),
        scale(0.5, 1.0);
    std::vector<Quad> quads;
    for (int i = 0; i < numSprites; ++i)
        quads.push_back({i % numLayers, i % (cells * cells), x(random), y(random), turn(random),
                         scale(random), i % 3 == 0});
    return quads;
}

platform::gpu::Image atlasImage() {
    platform::gpu::Image image{atlasSide, atlasSide, std::vector<std::uint8_t>(4 * atlasSide * atlasSide)};
    for (int y = 0; y < atlasSide; ++y)
        for (int x = 0; x < atlasSide; ++x) {
            const int c = (y / cellSide) * cells + x / cellSide;
            std::uint8_t* p = image.rgba.data() + 4 * (y * atlasSide + x);
            const bool edge = x % cellSide == 0 || y % cellSide == 0;
            p[0] = std::uint8_t(60 * (c % 4) + 40);
            p[1] = std::uint8_t(60 * (c / 4) + 40);
            p[2] = std::uint8_t((x + y) % 256);
            p[3] = edge ? 0 : 200;
        }
    return image;
}

std::shared_ptr<brenvale::objects::RenderData> cellDrawable(
    const std::shared_ptr<platform::gpu::Texture>& atlas, int c) {
    auto d = std::make_shared<brenvale::objects::RenderData>();
    d->texture = atlas;
    const float w = cellSide, u = float((c % cells) * cellSide), v = float((c / cells) * cellSide);
    d->rect = {u, v, w, w};
    d->offset = {-w / 2, -w / 2};
    d->verteces = {-w / 2, w / 2, 0, -w / 2, -w / 2, 0, w / 2, -w / 2, 0, w / 2, w / 2, 0};
    d->uvs = {u / atlasSide,       (v + w) / atlasSide, 1, u / atlasSide,       v / atlasSide,       1,
              (u + w) / atlasSide, v / atlasSide,       1, (u + w) / atlasSide, (v + w) / atlasSide, 1};
    return d;
}

struct Results {
    double engineFrameSeconds = 0;
    double sdlFrameSeconds = 0;
    double engineAllocationsPerFrame = -1;
};
Results results;

struct Session {
    std::unique_ptr<platform::host::Host> host;
    SDL_GLContext hostContext = nullptr;
};
Session& session() {
    static Session s = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::host::HostOptions options;
        options.width = screenWidth;
        options.height = screenHeight;
        Session made{std::make_unique<platform::host::Host>(options), nullptr};
        made.hostContext = SDL_GL_GetCurrentContext();
        return made;
    }();
    return s;
}

void engineSprites(benchmark::State& state) {
    Session& s = session();
    SDL_GL_MakeCurrent(s.host->window(), s.hostContext);
    BrenApp::context = std::make_shared<platform::gpu::Context>(*s.host);
    BrenApp::engine = std::make_shared<platform::ecs::Engine>();
    auto& engine = *BrenApp::engine;
    engine.addSystem(std::make_shared<SpriteRendererSystem>(), brenvale::systems::SystemPriorities::render);
    engine.addSystem(std::make_shared<ViewportSystem>(), brenvale::systems::SystemPriorities::render);

    const auto atlas = std::make_shared<platform::gpu::Texture>(atlasImage().view());
    std::vector<std::shared_ptr<brenvale::objects::RenderData>> drawables;
    for (int c = 0; c < cells * cells; ++c) drawables.push_back(cellDrawable(atlas, c));
    const auto camera = std::make_shared<platform::ecs::Entity>("camera");
    camera->add(std::make_shared<Transform>());
    camera->get<Transform>()->x = 0;
    camera->get<Transform>()->y = 0;
    camera->add(std::make_shared<Viewport>());
    engine.addEntity(camera);
    for (const Quad& q : makeQuads()) {
        auto e = std::make_shared<platform::ecs::Entity>();
        auto t = std::make_shared<Transform>();
        t->x = q.x;
        t->y = q.y;
        t->rotation = q.rotation;
        t->scale_x = t->scale_y = q.scale;
        t->mirror = q.mirror;
        e->add(t);
        auto sprite = std::make_shared<SpriteRenderer>();
        sprite->drawable = drawables[q.cell];
        sprite->layer->setValue(q.layer);
        e->add(sprite);
        e->add(std::make_shared<EditorProperties>());
        engine.addEntity(e);
    }

    const auto frame = [&] {
        engine.update(BrenApp::timeStep);
        glFinish();
    };
    for (int i = 0; i < 5; ++i) frame();  // lets the driver build its shader variants

    long frames = 0;
    const long before = heapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perFrame = double(heapAllocations() - before) / double(frames);
    state.counters["allocations/frame"] = perFrame;
    state.counters["draws/frame"] = SpriteRendererSystem::drawCalls;
    results.engineFrameSeconds = seconds / double(frames);
    results.engineAllocationsPerFrame = perFrame;

    engine.removeAllSystems();
    engine.removeAllEntities();
    BrenApp::engine.reset();
    BrenApp::context.reset();
}

struct SdlRenderer {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    ~SdlRenderer() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

void sdlRendererSprites(benchmark::State& state) {
    session();
    // A named driver turns SDL's batching off unless asked for: ask, for its best showing.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlRenderer sdl;
    sdl.window =
        SDL_CreateWindow("sdl", 0, 0, screenWidth, screenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (!sdl.renderer || SDL_GetRendererInfo(sdl.renderer, &info) != 0 ||
        std::string_view(info.name) != "opengles2") {
        state.SkipWithError("no opengles2 SDL renderer");
        return;
    }
    const auto image = atlasImage();
    sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                    atlasSide, atlasSide);
    SDL_UpdateTexture(sdl.texture, nullptr, image.rgba.data(), 4 * atlasSide);
    SDL_SetTextureBlendMode(sdl.texture, SDL_BLENDMODE_BLEND);

    std::vector<Quad> quads = makeQuads();
    // Drawn layer by layer, as the engine draws them.
    std::stable_sort(quads.begin(), quads.end(),
                     [](const Quad& a, const Quad& b) { return a.layer < b.layer; });
    const auto frame = [&] {
        SDL_SetRenderDrawColor(sdl.renderer, 22, 21, 30, 255);
        SDL_RenderClear(sdl.renderer);
        for (const Quad& q : quads) {
            const SDL_Rect from{(q.cell % cells) * cellSide, (q.cell / cells) * cellSide, cellSide, cellSide};
            const float side = float(cellSide * q.scale);
            const SDL_FRect to{float(q.x - side / 2), float(q.y - side / 2), side, side};
            SDL_RenderCopyExF(sdl.renderer, sdl.texture, &from, &to, q.rotation * 57.29577951308232, nullptr,
                              q.mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        SDL_RenderPresent(sdl.renderer);
        glFinish();
    };
    for (int i = 0; i < 5; ++i) frame();

    long frames = 0;
    const long before = heapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["allocations/frame"] = double(heapAllocations() - before) / double(frames);
    results.sdlFrameSeconds = seconds / double(frames);
}

}  // namespace

BENCHMARK(engineSprites)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(sdlRendererSprites)->Unit(benchmark::kMillisecond)->MinTime(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (results.engineFrameSeconds > 0 && results.sdlFrameSeconds > 0)
        std::printf("frame time ratio, engine / SDL_Renderer (goal at most 1.0): %.3f (%.2f ms / %.2f ms)\n",
                    results.engineFrameSeconds / results.sdlFrameSeconds, 1e3 * results.engineFrameSeconds,
                    1e3 * results.sdlFrameSeconds);
    if (results.engineAllocationsPerFrame >= 0)
        std::printf("heap allocations per steady engine frame (goal 0): %.2f\n",
                    results.engineAllocationsPerFrame);
    session().host.reset();
    return 0;
}
