#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/systems/ViewportSystem.h"
#include "platform/ecs/Engine.h"
#include "platform/gpu/Context.h"
#include "platform/gpu/Texture.h"
#include "support/HeadlessHost.h"
#include "support/Pixels.h"
#include "support/RunState.h"

// A headless window, an engine with the sprite renderer and the viewport system, one camera,
// and a small atlas made from pixels: the pictures are read back just before each present.
namespace render_test {

using brenvale::BrenApp;
using brenvale::components::EditorProperties;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::components::Viewport;
using brenvale::objects::RenderData;
using brenvale::systems::SpriteRendererSystem;
using brenvale::systems::ViewportSystem;
using platform::ecs::Engine;
using platform::ecs::Entity;
using platform::gpu::Image;
using platform::gpu::Texture;
using EntityPtr = std::shared_ptr<Entity>;
using support::Rgba;

constexpr Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
constexpr Rgba background{22, 21, 30, 255}, black{0, 0, 0, 255};
constexpr int cell = 16;

// The atlas: four 16 × 16 cells side by side, each framed by a transparent texel so that
// bilinear sampling never bleeds one cell into the next.
// 0: left half red, right half green; 1: blue; 2: white; 3: white at half alpha.
enum class Cell { RedGreen = 0, Blue = 1, White = 2, HalfWhite = 3 };

inline Image atlasImage() {
    Image image{4 * cell, cell, std::vector<std::uint8_t>(4 * 4 * cell * cell, 0)};
    for (int y = 1; y < cell - 1; ++y)
        for (int x = 1; x < 4 * cell - 1; ++x) {
            if (x % cell == 0 || x % cell == cell - 1) continue;
            const int c = x / cell;
            std::array<std::uint8_t, 4> texel{255, 255, 255, 255};
            if (c == 0)
                texel = x % cell < cell / 2 ? std::array<std::uint8_t, 4>{255, 0, 0, 255}
                                            : std::array<std::uint8_t, 4>{0, 255, 0, 255};
            if (c == 1) texel = {0, 0, 255, 255};
            if (c == 3) texel = {255, 255, 255, 128};
            std::copy(texel.begin(), texel.end(), image.rgba.begin() + 4 * (y * 4 * cell + x));
        }
    return image;
}

// An atlas entry as the asset manager makes one, but with its origin at the picture's
// top-left corner: a sprite at (x, y) covers x … x + 16 and y … y + 16 unscaled.
inline std::shared_ptr<RenderData> drawableOf(const std::shared_ptr<Texture>& atlas, Cell c) {
    auto d = std::make_shared<RenderData>();
    d->asset = "cell" + std::to_string(int(c));
    d->texture = atlas;
    const float w = cell, h = cell, x = float(int(c) * cell);
    const float iw = float(atlas->width()), ih = float(atlas->height());
    d->rect = {x, 0, w, h};
    d->offset = {0, 0};
    d->verteces = {-w / 2, h / 2, 0, -w / 2, -h / 2, 0, w / 2, -h / 2, 0, w / 2, h / 2, 0};
    d->uvs = {x / iw, h / ih, 1, x / iw, 0, 1, (x + w) / iw, 0, 1, (x + w) / iw, h / ih, 1};
    return d;
}

using support::near;

class RenderScene : public ::testing::Test {
protected:
    support::RunStateScope runState_;

    static void TearDownTestSuite() { host.reset(); }

    // The window; a test that needs another size makes its own.
    virtual platform::host::HostOptions window() const { return {}; }
    // Runs before the systems and the camera are made.
    virtual void configure() {}

    void SetUp() override {
        const auto options = window();
        if (!host || host->drawableSize().width != options.width ||
            host->drawableSize().height != options.height) {
            host.reset();
            host = support::headlessHost(options);
        }
        BrenApp::context = std::make_shared<platform::gpu::Context>(*host);
        BrenApp::engine = std::make_shared<Engine>();
        BrenApp::context->presentingSignal.add(this, [this] {
            shot = BrenApp::context->readPixels();
            ++presents;
        });
        configure();
        start();
    }

    // Adds the systems, as a state change does, and the camera at (0, 0).
    void start() {
        sprites = std::make_shared<SpriteRendererSystem>();
        viewports = std::make_shared<ViewportSystem>();
        engine().addSystem(sprites, brenvale::systems::SystemPriorities::render);
        engine().addSystem(viewports, brenvale::systems::SystemPriorities::render);
        atlas = std::make_shared<Texture>(atlasImage().view());
        camera = std::make_shared<Entity>("camera");
        camera->add(std::make_shared<Transform>());
        cameraTransform().x = 0;
        cameraTransform().y = 0;
        camera->add(std::make_shared<Viewport>());
        engine().addEntity(camera);
    }

    void TearDown() override {
        engine().removeAllSystems();
        atlas.reset();
        engine().removeAllEntities();
    }

    Engine& engine() { return *BrenApp::engine; }
    Transform& cameraTransform() { return *camera->get<Transform>(); }
    Viewport& viewport() { return *camera->get<Viewport>(); }

    // A drawn entity (Transform, SpriteRenderer, EditorProperties) at (x, y) in the layer;
    // added to the engine unless asked otherwise.
    EntityPtr sprite(const std::string& name, Cell c, double x, double y, int layer = 1, bool add = true) {
        return spriteOf(name, drawableOf(atlas, c), x, y, layer, add);
    }
    EntityPtr spriteOf(const std::string& name, std::shared_ptr<RenderData> drawable, double x, double y,
                       int layer = 1, bool add = true) {
        auto e = std::make_shared<Entity>(name);
        auto t = std::make_shared<Transform>();
        t->x = x;
        t->y = y;
        e->add(t);
        auto s = std::make_shared<SpriteRenderer>();
        s->drawable = std::move(drawable);
        s->layer->setValue(layer);
        e->add(s);
        auto props = std::make_shared<EditorProperties>();
        props->id = name;
        e->add(props);
        if (add) engine().addEntity(e);
        return e;
    }

    // One frame: every camera's whole pass.
    void frame() {
        shot.reset();
        engine().update(BrenApp::timeStep);
    }
    Rgba pixel(int x, int y) const {
        EXPECT_TRUE(shot.has_value()) << "nothing was presented";
        if (!shot || x < 0 || y < 0 || x >= shot->width || y >= shot->height) {
            ADD_FAILURE() << "pixel " << x << ", " << y << " is outside the picture";
            return {};
        }
        return support::pixelOf(*shot, x, y);
    }

    static inline std::unique_ptr<platform::host::Host> host;
    std::shared_ptr<SpriteRendererSystem> sprites;
    std::shared_ptr<ViewportSystem> viewports;
    std::shared_ptr<Texture> atlas;
    EntityPtr camera;
    std::optional<Image> shot;
    int presents = 0;
};

}  // namespace render_test
