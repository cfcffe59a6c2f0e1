/*
 * Paints the splash clip into a cached picture and lays that over the back buffer on each draw.
 * setProgress only resizes the bar and marks it changed; the next draw repaints the pixels
 * concerned. The bar refers into the clip, which the shared pointer keeps alive.
 */
#include "brenvale/LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipError.h"
#include "brenvale/utils/clips/ClipPainter.h"
#include "platform/gpu/Context.h"

namespace brenvale {

namespace {

// The smallest rectangle holding both, cut to the picture.
platform::gpu::Rect unite(const platform::gpu::Rect& a, const platform::gpu::Rect& b, int width, int height) {
    // Clamping to the picture keeps the row copy in draw inside its buffer.
    const int left = std::max(0, std::min(a.x, b.x)), top = std::max(0, std::min(a.y, b.y));
    const int right = std::min(width, std::max(a.x + a.width, b.x + b.width));
    const int bottom = std::min(height, std::max(a.y + a.height, b.y + b.height));
    // Rectangles wholly outside the picture give a size of 0, not a negative one.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

LoadingScreen::LoadingScreen(utils::AssetManager& assets, double viewScale)
    : assets_(assets), splashScreen_(assets.getAsset("splash_screen")) {
    utils::clips::Clip& splash = *splashScreen_;
    splash.width *= viewScale;
    splash.height *= viewScale;
    // The back buffer already sits at the stage's offset, so the clip stays at its left edge.
    if (utils::clips::Clip* bar = splash.child("bar")) {
        // BrenBar throws when "bar" has no "status" child; the optional then stays empty and
        // setProgress returns early.
        try {
            splashScreenBar_.emplace(*bar, "status");
        } catch (const utils::clips::ClipError&) {
            // Loading goes on without the bar.
        }
    }
}

void LoadingScreen::setProgress(std::size_t built, std::size_t total) {
    if (!splashScreenBar_) return;
    // A total of 0 shows an empty bar.
    splashScreenBar_->setValue(static_cast<double>(built), static_cast<double>(total));
    barChanged_ = true;
}

platform::gpu::Rect LoadingScreen::barArea() {
    utils::clips::Clip& splash = *splashScreen_;
    utils::clips::Clip* bar = splashScreenBar_ ? splash.child("bar") : nullptr;
    if (!bar) return {};
    const objects::Rectangle b = bar->bounds();
    const double sx = splash.scaleX(), sy = splash.scaleY();
    // Taking min and max below keeps the area right when a negative scale swaps the edges. With a
    // splash scale of 2, bar x 10, bar scale 1 and bounds from 0 to 50, the edges are 20 and 120,
    // so x is 19 and the width 102.
    const double left = sx * (bar->x + b.x * bar->scaleX()), right = left + sx * b.width * bar->scaleX();
    const double top = sy * (bar->y + b.y * bar->scaleY()), bottom = top + sy * b.height * bar->scaleY();
    const int x = static_cast<int>(std::floor(std::min(left, right))) - 1;
    const int y = static_cast<int>(std::floor(std::min(top, bottom))) - 1;
    return {x, y, static_cast<int>(std::ceil(std::max(left, right))) + 1 - x,
            static_cast<int>(std::ceil(std::max(top, bottom))) + 1 - y};
}

void LoadingScreen::draw(platform::gpu::Context& context) {
    utils::clips::Clip& splash = *splashScreen_;
    const platform::gpu::Rect area = context.backBuffer();
    const utils::clips::Placement placement{splash.scaleX(), splash.scaleY(), 0, 0};
    // A new back buffer size repaints everything, which covers a pending bar change too.
    if (picture_.width != area.width || picture_.height != area.height) {
        picture_ = utils::clips::paintClip(splash, area.width, area.height, placement, &assets_.sheetHold());
        paintedBar_ = barArea();
    } else if (barChanged_) {
        const platform::gpu::Rect now = barArea();
        // The old area is included because a shrinking bar would otherwise leave its former pixels
        // behind.
        const platform::gpu::Rect dirty = unite(paintedBar_, now, picture_.width, picture_.height);
        const platform::gpu::Image patch =
            utils::clips::paintClipArea(splash, dirty, placement, &assets_.sheetHold());
        // The patch is narrower than the picture, so rows are copied one by one, at 4 bytes a
        // pixel.
        for (int row = 0; row < dirty.height; ++row)
            std::memcpy(&picture_.rgba[(static_cast<size_t>(dirty.y + row) * picture_.width + dirty.x) * 4],
                        &patch.rgba[static_cast<size_t>(row) * dirty.width * 4],
                        static_cast<size_t>(dirty.width) * 4);
        paintedBar_ = now;
    }
    barChanged_ = false;
    overlay_.draw(context, picture_.view());
}

}  // namespace brenvale
