#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "brenvale/BrenBar.h"
#include "platform/gpu/Overlay.h"

namespace platform::gpu {
class Context;
}

namespace brenvale {

namespace utils {
class AssetManager;
namespace clips {
class Clip;
}
}  // namespace utils

// What the loading frames show over the cleared picture: the library clip "splash_screen" scaled
// to the stage, with a loading bar over its child "bar".
class LoadingScreen {
public:
    // Throws utils::clips::ClipError when the splash clip cannot be made. A clip without its bar
    // shows without one.
    LoadingScreen(utils::AssetManager& assets, double viewScale);

    // The bar shows built of total.
    void setProgress(std::size_t built, std::size_t total);
    // Lays the clip over what the back buffer holds.
    void draw(platform::gpu::Context& context);

    utils::clips::Clip& splashScreen() { return *splashScreen_; }
    const std::optional<BrenBar>& splashScreenBar() const { return splashScreenBar_; }

private:
    std::shared_ptr<utils::clips::Clip> splashScreen_;
    std::optional<BrenBar> splashScreenBar_;
    platform::gpu::Overlay overlay_;
};

}  // namespace brenvale
