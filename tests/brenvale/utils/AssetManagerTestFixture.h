/*
 * Gives the AssetManager tests their inputs and their starting state. Generated pictures pass from
 * picture through pngBytes and so reach the manager as PNG bytes, the same form as the embedded
 * atlases.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "brenvale/utils/AssetManager.h"
#include "platform/gpu/Image.h"
#include "platform/host/EmbeddedFiles.h"
#include "support/HeadlessHost.h"
#include "support/TempFolder.h"

namespace brenvale::utils::testing {

// Installs the file table itself, so it does not depend on the fixture having run. A missing path
// records a test failure and gives an empty string, and the test carries on.
inline std::string embedded(const std::string& path) {
    platform::host::EmbeddedFiles::install(embeddedGameFiles());
    const auto bytes = platform::host::EmbeddedFiles::find(path);
    EXPECT_TRUE(bytes.has_value()) << path;
    return bytes ? std::string(*bytes) : std::string();
}

inline void registerAtlas(AssetManager& assets, const std::string& sheet) {
    assets.makeCustomDataFromSpritesheet(embedded("data/atlases/" + sheet + ".png"),
                                         embedded("data/atlases/" + sheet + ".xml"));
}

// A width × height picture filled by colour(x, y) → {r, g, b, a}.
template <class F>
platform::gpu::Image picture(int width, int height, F colour) {
    platform::gpu::Image image{width, height, {}};
    // Rows form the outer loop, so pixel (x, y) starts at byte 4 * (y * width + x).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::array<std::uint8_t, 4> c = colour(x, y);
            image.rgba.insert(image.rgba.end(), c.begin(), c.end());
        }
    return image;
}

inline std::string pngBytes(const platform::gpu::Image& image) {
    const support::TempFolder folder;
    const std::string path = (folder / "image.png").string();
    platform::gpu::writePng(image.view(), path);
    // Binary mode keeps the PNG bytes free of newline translation on Windows.
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bytes;
}

inline std::string opaquePng(int width, int height) {
    // Red and green carry the pixel's coordinates and wrap at 256, so neighbouring pixels differ.
    return pngBytes(picture(width, height, [](int x, int y) {
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200,
                                           255};
    }));
}

// A fresh manager over the game's embedded files, with the library-clip list read, and a
// headless window whose GL context takes the textures (made current by its creation).
class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = support::headlessHost();
        // The files have to be installed before init, which reads the clip list from them.
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        assets = std::make_unique<AssetManager>();
        assets->init({}, {});
    }
    // The manager goes before the host, so its textures are released while the window's GL context
    // still exists.
    void TearDown() override { assets.reset(); }

    std::unique_ptr<platform::host::Host> host;
    std::unique_ptr<AssetManager> assets;
};

}  // namespace brenvale::utils::testing
