#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/systems/SpriteRendererTestScene.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/AssetManagerTestFixture.h"

namespace bar_test {

using namespace render_test;

// The headless drawing scene with an asset manager holding a 64 × 16 atlas of four 16 × 16
// pictures, each with its origin at its top-left corner: "bar#on#0" red, "bar#off#0" blue,
// "plate#idle#0" green, "meter#idle#1" white (frame 0 of "meter" is "plate"'s green).
class BarScene : public RenderScene {
protected:
    void SetUp() override {
        RenderScene::SetUp();
        BrenApp::assetManager = std::make_shared<brenvale::utils::AssetManager>();
        const auto png = brenvale::utils::testing::pngBytes(
            brenvale::utils::testing::picture(64, 16, [](int x, int y) -> std::array<std::uint8_t, 4> {
                if (x % 16 == 0 || x % 16 == 15 || y == 0 || y == 15) return {0, 0, 0, 0};
                switch (x / 16) {
                    case 0:
                        return {255, 0, 0, 255};
                    case 1:
                        return {0, 0, 255, 255};
                    case 2:
                        return {0, 255, 0, 255};
                    default:
                        return {255, 255, 255, 255};
                }
            }));
        const auto entry = [](const char* name, int cell) {
            return "<e n=\"" + std::string(name) + "\" x=\"" + std::to_string(16 * cell) +
                   "\" y=\"0\" w=\"16\" h=\"16\" oX=\"8\" oY=\"8\" oW=\"16\" oH=\"16\"/>";
        };
        BrenApp::assetManager->makeCustomDataFromSpritesheet(
            png, "<a>" + entry("bar/on_0", 0) + entry("bar/off_0", 1) + entry("plate/idle_0", 2) +
                     entry("meter/idle_0", 2) + entry("meter/idle_1", 3) + "</a>");
    }

    static std::shared_ptr<RenderData> drawable(const std::string& key) {
        return BrenApp::assetManager->findRenderData(key);
    }
};

}  // namespace bar_test
