#include "brenvale/LoadingScreen.h"

#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipError.h"
#include "brenvale/utils/clips/ClipPainter.h"
#include "platform/gpu/Context.h"

namespace brenvale {

LoadingScreen::LoadingScreen(utils::AssetManager& assets, double viewScale)
    : splashScreen_(assets.getAsset("splash_screen")) {
    utils::clips::Clip& splash = *splashScreen_;
    splash.width *= viewScale;
    splash.height *= viewScale;
    // The back buffer already sits at the stage's offset, so the clip stays at its left edge.
    if (utils::clips::Clip* bar = splash.child("bar")) {
        try {
            splashScreenBar_.emplace(*bar, "status");
        } catch (const utils::clips::ClipError&) {
            // Loading goes on without the bar.
        }
    }
}

void LoadingScreen::setProgress(std::size_t built, std::size_t total) {
    if (splashScreenBar_) splashScreenBar_->setValue(static_cast<double>(built), static_cast<double>(total));
}

void LoadingScreen::draw(platform::gpu::Context& context) {
    utils::clips::Clip& splash = *splashScreen_;
    const platform::gpu::Rect area = context.backBuffer();
    const platform::gpu::Image picture =
        utils::clips::paintClip(splash, area.width, area.height, {splash.scaleX(), splash.scaleY(), 0, 0});
    overlay_.draw(context, picture.view());
}

}  // namespace brenvale
