#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "brenvale/BrenBar.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Overlay.h"
#include "platform/gpu/Rect.h"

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
    // The pixels of the picture the bar covers now, one pixel wider all round for smoothing.
    platform::gpu::Rect barArea();

    utils::AssetManager& assets_;
    std::shared_ptr<utils::clips::Clip> splashScreen_;
    std::optional<BrenBar> splashScreenBar_;
    // The picture is painted once; after that only where the bar was and is when it changes.
    platform::gpu::Image picture_;
    platform::gpu::Rect paintedBar_;
    bool barChanged_ = false;
    platform::gpu::Overlay overlay_;
};

}  // namespace brenvale
