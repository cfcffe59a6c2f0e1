// 10,000 sprites of one atlas over 10 layers, drawn headless by three contenders: the engine's
// sprite renderer and viewport; the floor, the same quads drawn the cheapest honest way the GPU
// interface allows, handing each layer to the driver as soon as it is drawn; and SDL_Renderer's
// GLES2 back end. Each is timed alone, then all in turn, with the floor also handing everything
// over at the present, since which of its two hand-overs is cheaper depends on how many cores the
// software rasterizer finds free. Prints the ratios of the frame times in turn, how far the
// floor's picture is from the engine's, and the heap allocations of one steady engine frame.
// Every frame ends with glFinish, so a frame time holds the driver's whole work.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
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
#include "platform/gpu/IndexBuffer.h"
#include "platform/gpu/SpriteProgram.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/VertexBuffer.h"
#include "platform/host/Host.h"

namespace {

using brenvale::BrenApp;
using namespace brenvale::components;
using brenvale::objects::RenderData;
using brenvale::systems::SpriteRendererSystem;
using brenvale::systems::ViewportSystem;
using platform::gpu::Image;

constexpr int screenWidth = 800, screenHeight = 500;
constexpr int numSprites = 10000, numLayers = 10;
constexpr int atlasSide = 128, cellSide = 32, cells = atlasSide / cellSide;

struct Quad {
    int layer, cell;
    double x, y, rotation, scale;
    bool mirror;
};

// The same scene for every contender: fixed seed, every layer a tenth of the sprites.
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

// The quads in the engine's draw order: by layer, each in filing order, the depth-sorted layer by y.
std::vector<Quad> quadsInDrawOrder() {
    std::vector<Quad> quads = makeQuads();
    std::stable_sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.layer == SpriteRendererSystem::depthSortedLayer && a.y < b.y;
    });
    return quads;
}

Image atlasImage() {
    Image image{atlasSide, atlasSide, std::vector<std::uint8_t>(4 * atlasSide * atlasSide)};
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

std::shared_ptr<RenderData> cellDrawable(const std::shared_ptr<platform::gpu::Texture>& atlas, int c) {
    auto d = std::make_shared<RenderData>();
    d->texture = atlas;
    const float w = cellSide, u = float((c % cells) * cellSide), v = float((c / cells) * cellSide);
    d->rect = {u, v, w, w};
    d->offset = {-w / 2, -w / 2};
    d->verteces = {-w / 2, w / 2, 0, -w / 2, -w / 2, 0, w / 2, -w / 2, 0, w / 2, w / 2, 0};
    d->uvs = {u / atlasSide,       (v + w) / atlasSide, 1, u / atlasSide,       v / atlasSide,       1,
              (u + w) / atlasSide, v / atlasSide,       1, (u + w) / atlasSide, (v + w) / atlasSide, 1};
    return d;
}

std::vector<std::shared_ptr<RenderData>> cellDrawables(const std::shared_ptr<platform::gpu::Texture>& atlas) {
    std::vector<std::shared_ptr<RenderData>> drawables;
    for (int c = 0; c < cells * cells; ++c) drawables.push_back(cellDrawable(atlas, c));
    return drawables;
}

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

// The host window's GL context, current again after SDL_Renderer drew in its own.
platform::host::Host& hostWindow() {
    Session& s = session();
    SDL_GL_MakeCurrent(s.host->window(), s.hostContext);
    return *s.host;
}

constexpr int warmUpFrames = 5;  // let the driver build its shader variants

// Times the frames, and returns and shows the heap allocations a frame.
template <class Frame>
double timeFrames(benchmark::State& state, const Frame& frame) {
    for (int i = 0; i < warmUpFrames; ++i) frame();
    long frames = 0;
    const long before = heapAllocations();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const double allocations = double(heapAllocations() - before) / double(frames);
    state.counters["allocations/frame"] = allocations;
    return allocations;
}

// Two pictures agree when no channel of any pixel differs by more than a rounding step of the
// 4-bit texels, but for a few pixels on quad edges, whose coverage may differ by float rounding.
struct PictureDifference {
    static constexpr int channelTolerance = 2;
    static constexpr double pixelShareTolerance = 0.001;

    long pixelsOver = 0;
    int largest = 0;
    double pixelShare = 0;

    bool agrees() const { return pixelShare <= pixelShareTolerance; }
};

PictureDifference compare(const Image& a, const Image& b) {
    PictureDifference d;
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) {
        d.pixelShare = 1;
        return d;
    }
    for (std::size_t p = 0; p < a.rgba.size(); p += 4) {
        int largest = 0;
        for (std::size_t c = 0; c < 4; ++c)
            largest = std::max(largest, std::abs(a.rgba[p + c] - b.rgba[p + c]));
        d.largest = std::max(d.largest, largest);
        if (largest > PictureDifference::channelTolerance) ++d.pixelsOver;
    }
    d.pixelShare = double(d.pixelsOver) / double(a.rgba.size() / 4);
    return d;
}

// The contenders timed in turn.
namespace contender {
enum : int { engine, floor, oneSceneFloor, sdl, count };
}
// Seconds a frame of each contender.
using FrameSeconds = std::array<double, contender::count>;

struct Results {
    std::optional<FrameSeconds> inTurn;
    double engineAllocationsPerFrame = -1;
    std::optional<PictureDifference> floorPicture;
};
Results results;

// The quads as entities of an engine with the sprite renderer and one camera at (0, 0).
class EngineScene {
public:
    EngineScene() {
        BrenApp::context = std::make_shared<platform::gpu::Context>(hostWindow());
        BrenApp::engine = std::make_shared<platform::ecs::Engine>();
        auto& engine = *BrenApp::engine;
        engine.addSystem(std::make_shared<SpriteRendererSystem>(),
                         brenvale::systems::SystemPriorities::render);
        engine.addSystem(std::make_shared<ViewportSystem>(), brenvale::systems::SystemPriorities::render);

        const auto drawables = cellDrawables(std::make_shared<platform::gpu::Texture>(atlasImage().view()));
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
    }
    EngineScene(const EngineScene&) = delete;
    EngineScene& operator=(const EngineScene&) = delete;
    ~EngineScene() {
        BrenApp::engine->removeAllSystems();
        BrenApp::engine->removeAllEntities();
        BrenApp::engine.reset();
        BrenApp::context.reset();
    }

    void frame() const {
        BrenApp::engine->update(BrenApp::timeStep);
        glFinish();
    }

    // A frame as presented, once the depth-sorted layer has surely been sorted.
    Image picture() const {
        for (int i = 0; i <= SpriteRendererSystem::sortInterval; ++i) frame();
        Image shot;
        auto& context = *BrenApp::context;
        context.presentingSignal.add(&shot, [&] { shot = context.readPixels(); });
        frame();
        context.presentingSignal.remove(&shot);
        return shot;
    }
};

void engineSprites(benchmark::State& state) {
    const EngineScene scene;
    results.engineAllocationsPerFrame = timeFrames(state, [&] { scene.frame(); });
    state.counters["draws/frame"] = SpriteRendererSystem::drawCalls;
}

// When the floor hands its draws to the driver.
enum class HandOver {
    eachLayer,  // as soon as a layer is drawn, so the driver fills it while the next is given
    atPresent,  // all at once: one scene for the driver to fill
};

// The floor: the engine's quads through the engine's program, texture, blending and target, with
// nothing left to do at draw time. Every corner is placed once, before timing, into one buffer in
// the engine's draw order; a frame is a clear, one draw per layer and the present.
class Floor {
public:
    Floor(platform::host::Host& host, HandOver handOver)
        : handOver_(handOver),
          context_(host),
          atlas_(std::make_shared<platform::gpu::Texture>(atlasImage().view())),
          positions_(4 * numSprites, 3),
          uvas_(4 * numSprites, 3),
          indices_(6 * numSprites) {
        const auto drawables = cellDrawables(atlas_);
        const std::vector<Quad> quads = quadsInDrawOrder();
        std::vector<float> positions, uvas;
        std::vector<std::uint16_t> indices;
        layerStart_.fill(numSprites);
        for (int i = numSprites - 1; i >= 0; --i) layerStart_[quads[i].layer] = i;
        for (const Quad& q : quads) {
            const RenderData& d = *drawables[q.cell];
            // The corners, centred on the drawable's origin, scaled (mirrored on x), turned and moved.
            const double sx = q.mirror ? -q.scale : q.scale, sy = q.scale;
            const double cosR = std::cos(q.rotation), sinR = std::sin(q.rotation);
            const auto first = static_cast<std::uint16_t>(positions.size() / 3);
            for (int corner = 0; corner < 4; ++corner) {
                const double x = d.verteces[3 * corner] * sx, y = d.verteces[3 * corner + 1] * sy;
                positions.insert(positions.end(),
                                 {float(cosR * x - sinR * y + q.x), float(sinR * x + cosR * y + q.y), 0});
                uvas.insert(uvas.end(), {d.uvs[3 * corner], d.uvs[3 * corner + 1], 1});
            }
            for (const int k : {0, 1, 2, 2, 3, 0}) indices.push_back(std::uint16_t(first + k));
        }
        positions_.upload(positions);
        uvas_.upload(uvas);
        indices_.upload(indices);
    }

    void frame() {
        draw();
        context_.present();
        glFinish();
    }

    Image picture() {
        draw();
        Image shot = context_.readPixels();
        context_.present();
        return shot;
    }

private:
    void draw() {
        context_.clear(ViewportSystem::clearRed, ViewportSystem::clearGreen, ViewportSystem::clearBlue, 1);
        // World units onto clip space, y downward: the engine's camera at (0, 0).
        static constexpr std::array<float, 16> projection{
            2.0f / screenWidth, 0, 0, 0, 0, -2.0f / screenHeight, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
        context_.setProgram(program_.program());
        program_.setMatrix(projection);
        program_.setConstants(1, 1, 1, 0);
        context_.setTexture(atlas_.get());
        context_.setVertexBufferAt(platform::gpu::SpriteProgram::positionAttribute, positions_);
        context_.setVertexBufferAt(platform::gpu::SpriteProgram::uvaAttribute, uvas_);
        for (int layer = 0; layer < numLayers; ++layer) {
            context_.drawTriangles(indices_, 6 * layerStart_[layer],
                                   2 * (layerStart_[layer + 1] - layerStart_[layer]));
            if (handOver_ == HandOver::eachLayer) context_.flush();
        }
    }

    const HandOver handOver_;
    platform::gpu::Context context_;
    platform::gpu::SpriteProgram program_;
    std::shared_ptr<platform::gpu::Texture> atlas_;
    platform::gpu::VertexBuffer positions_;
    platform::gpu::VertexBuffer uvas_;
    platform::gpu::IndexBuffer indices_;
    // The first quad of each layer in the buffers; the last entry is the number of quads.
    std::array<int, numLayers + 1> layerStart_{};
};

// Whether the floor draws the engine's picture; compared once, as the benchmark runner calls a
// benchmark several times over. A floor that does not is no floor: the benchmark is skipped.
bool floorDrawsEnginePicture(benchmark::State& state) {
    if (!results.floorPicture) {
        const Image enginePicture = EngineScene().picture();
        results.floorPicture = compare(Floor(hostWindow(), HandOver::eachLayer).picture(), enginePicture);
    }
    if (results.floorPicture->agrees()) return true;
    state.SkipWithError("the floor does not draw the engine's picture");
    return false;
}

void floorSprites(benchmark::State& state) {
    if (!floorDrawsEnginePicture(state)) return;
    Floor floor(hostWindow(), HandOver::eachLayer);
    timeFrames(state, [&] { floor.frame(); });
}

// The quads through SDL_Renderer's GLES2 back end, in a window and GL context of its own.
class SdlScene {
public:
    SdlScene() : quads_(quadsInDrawOrder()) {
        session();
        // A named driver turns SDL's batching off unless asked for: ask, for its best showing.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window_ =
            SDL_CreateWindow("sdl", 0, 0, screenWidth, screenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info{};
        if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 ||
            std::string_view(info.name) != "opengles2")
            return;
        context_ = SDL_GL_GetCurrentContext();
        const auto image = atlasImage();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, atlasSide,
                                     atlasSide);
        SDL_UpdateTexture(texture_, nullptr, image.rgba.data(), 4 * atlasSide);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    SdlScene(const SdlScene&) = delete;
    SdlScene& operator=(const SdlScene&) = delete;
    ~SdlScene() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool usable() const { return texture_ != nullptr; }
    void makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

    void frame() const {
        SDL_SetRenderDrawColor(renderer_, 22, 21, 30, 255);
        SDL_RenderClear(renderer_);
        for (const Quad& q : quads_) {
            const SDL_Rect from{(q.cell % cells) * cellSide, (q.cell / cells) * cellSide, cellSide, cellSide};
            const float side = float(cellSide * q.scale);
            const SDL_FRect to{float(q.x - side / 2), float(q.y - side / 2), side, side};
            SDL_RenderCopyExF(renderer_, texture_, &from, &to, q.rotation * 57.29577951308232, nullptr,
                              q.mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer_);
        glFinish();
    }

private:
    const std::vector<Quad> quads_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

void sdlRendererSprites(benchmark::State& state) {
    const SdlScene sdl;
    if (!sdl.usable()) {
        state.SkipWithError("no opengles2 SDL renderer");
        return;
    }
    timeFrames(state, [&] { sdl.frame(); });
}

// One frame of each contender in turn, each timed on its own: the load of a shared machine
// changes from second to second, so the ratios are taken from frames drawn side by side. Each
// round starts with the next contender, so none always follows the same one.
void contendersInTurn(benchmark::State& state) {
    if (!floorDrawsEnginePicture(state)) return;
    const SdlScene sdlScene;
    if (!sdlScene.usable()) {
        state.SkipWithError("no opengles2 SDL renderer");
        return;
    }
    const EngineScene engineScene;
    // Draws what the floor draws; only its hand-over differs.
    Floor eachLayerFloor(hostWindow(), HandOver::eachLayer),
        atPresentFloor(hostWindow(), HandOver::atPresent);
    const std::array<std::function<void()>, contender::count> frames{
        [&] { engineScene.frame(); }, [&] { eachLayerFloor.frame(); }, [&] { atPresentFloor.frame(); },
        [&] { sdlScene.frame(); }};
    const auto seconds = [&](int which) {
        if (which == contender::sdl)
            sdlScene.makeCurrent();
        else
            hostWindow();
        const auto start = std::chrono::steady_clock::now();
        frames[which]();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < warmUpFrames; ++i)
        for (int c = 0; c < contender::count; ++c) seconds(c);
    FrameSeconds sum{};
    long rounds = 0;
    for (auto _ : state) {
        for (int i = 0; i < contender::count; ++i) {
            const int c = int((rounds + i) % contender::count);
            sum[c] += seconds(c);
        }
        ++rounds;
    }
    for (double& s : sum) s /= double(rounds);
    results.inTurn = sum;
    state.counters["engine ms"] = 1e3 * sum[contender::engine];
    state.counters["floor ms"] = 1e3 * sum[contender::floor];
    state.counters["one-scene floor ms"] = 1e3 * sum[contender::oneSceneFloor];
    state.counters["SDL ms"] = 1e3 * sum[contender::sdl];
}

void printRatio(const char* what, double goal, double numerator, double denominator) {
    std::printf("frame time ratio in turn, %s (goal at most %.1f): %.3f (%.2f ms / %.2f ms)\n", what, goal,
                numerator / denominator, 1e3 * numerator, 1e3 * denominator);
}

}  // namespace

BENCHMARK(engineSprites)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(floorSprites)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(sdlRendererSprites)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(contendersInTurn)->Unit(benchmark::kMillisecond)->MinTime(6);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (results.floorPicture) {
        const PictureDifference& d = *results.floorPicture;
        std::printf(
            "floor's picture against the engine's: %ld pixels (%.3f%%) differ by more than %d, at most by "
            "%d\n",
            d.pixelsOver, 100 * d.pixelShare, PictureDifference::channelTolerance, d.largest);
    }
    if (results.inTurn) {
        const FrameSeconds& t = *results.inTurn;
        printRatio("engine / floor", 1.1, t[contender::engine], t[contender::floor]);
        printRatio("engine / one-scene floor", 1.1, t[contender::engine], t[contender::oneSceneFloor]);
        printRatio("engine / SDL_Renderer", 1.0, t[contender::engine], t[contender::sdl]);
    }
    if (results.engineAllocationsPerFrame >= 0)
        std::printf("heap allocations per steady engine frame (goal 0): %.2f\n",
                    results.engineAllocationsPerFrame);
    session().host.reset();
    return 0;
}
