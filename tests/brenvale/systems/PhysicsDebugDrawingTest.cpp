/*
 * Checks that physics shapes show in the picture only when the configuration's debug flag is set.
 * The test app adds physics, sprite and viewport systems on a change of state, and the test runs
 * it once per flag value with one camera and a crate that has a collider but no sprite. A listener
 * on the presenting signal reads a pixel inside the crate and one outside, and their colours are
 * compared after the frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/systems/RigidBodySystem.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/systems/ViewportSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/gpu/Context.h"
#include "platform/reflect/Record.h"
#include "support/AppHarness.h"

namespace brenvale::systems {
namespace {

// Physics and the picture of one camera.
class PhysicsPictureApp : public BrenApp {
public:
    PhysicsPictureApp(platform::host::Host& host, const std::string& saves) : BrenApp(host, saves) {
        init([this] { started_ = true; });
    }
    void changeState(const std::string& state) override {
        BrenApp::changeState(state);
        engine->addSystem(std::make_shared<RigidBodySystem>(config, engine), SystemPriorities::move);
        engine->addSystem(std::make_shared<SpriteRendererSystem>(), SystemPriorities::render);
        engine->addSystem(std::make_shared<ViewportSystem>(), SystemPriorities::render);
    }
    bool started() const { return started_; }

private:
    bool started_ = false;
};

TEST(PhysicsDebugDrawing, TheWorldIsDrawnOverThePictureOnlyWhenTheConfigurationAsks) {
    for (const bool debugDraw : {false, true}) {
        SCOPED_TRACE(debugDraw ? "on" : "off");
        support::AppHarness<PhysicsPictureApp> harness;
        // The flag goes in before changeState, because that call constructs the RigidBodySystem
        // with this configuration.
        BrenApp::config->gameConfig->set("vorel_debugDraw", platform::reflect::Value(debugDraw));
        harness.app->changeState("level");
        auto camera = std::make_shared<platform::ecs::Entity>();
        auto cameraAt = std::make_shared<components::Transform>();
        cameraAt->x = cameraAt->y = 0;
        camera->add(cameraAt);
        camera->add(std::make_shared<components::Viewport>());
        BrenApp::engine->addEntity(camera);
        auto crate = std::make_shared<platform::ecs::Entity>();
        auto crateAt = std::make_shared<components::Transform>();
        crateAt->x = 400;
        crateAt->y = 250;
        crate->add(crateAt);
        auto box = std::make_shared<components::ColliderBox>();
        box->width = 100;
        box->height = 60;
        crate->add(box);
        crate->add(std::make_shared<components::RigidBody>());
        BrenApp::engine->addEntity(crate);

        std::array<std::uint8_t, 4> inside{}, outside{};
        BrenApp::context->presentingSignal.add(&inside, [&] {
            // With the camera at the origin the crate covers x 350 to 450 and y 220 to 280, so
            // (380, 240) lies within it, clear of its edges, and (100, 100) lies well outside.
            const platform::gpu::Image in = BrenApp::context->readPixels({380, 240, 1, 1});
            const platform::gpu::Image out = BrenApp::context->readPixels({100, 100, 1, 1});
            std::copy_n(in.rgba.begin(), 4, inside.begin());
            std::copy_n(out.rgba.begin(), 4, outside.begin());
        });
        harness.frames(2);
        // The listener refers to arrays local to this pass of the loop, so it must go before they
        // do.
        BrenApp::context->presentingSignal.remove(platform::ecs::ListenerKey(&inside));

        const auto differs = [](std::array<std::uint8_t, 4> a, std::array<std::uint8_t, 4> b) {
            // The bytes widen to int before subtracting, so abs gets the true negative difference.
            // Alpha is ignored, and a sum of exactly 20, such as 6 + 8 + 6, still counts as the
            // same colour.
            return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 20;
        };
        EXPECT_EQ(differs(inside, outside), debugDraw);
    }
}

}  // namespace
}  // namespace brenvale::systems
