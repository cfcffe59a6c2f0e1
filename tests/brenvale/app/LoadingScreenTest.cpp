/*
 * Draws the loading screen into a headless window and reads pixels back to check it. The fixture
 * supplies the atlases and a gpu context; each test sets a progress, draws, and looks at the
 * status clip's width or at the picture. Clearing to a known grey first makes undrawn places
 * recognisable.
 */
#include "brenvale/LoadingScreen.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "../utils/AssetManagerTestFixture.h"
#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipLibrary.h"
#include "platform/gpu/Context.h"

namespace brenvale {
namespace {

// The splash clip over the game's atlases, drawn into the headless window.
class LoadingScreenTest : public utils::testing::AssetManagerTest {
protected:
    void SetUp() override {
        // The base fixture comes first: the lines below use its `assets` and `host`.
        AssetManagerTest::SetUp();
        utils::testing::registerAtlas(*assets, "misc1");
        utils::testing::registerAtlas(*assets, "ui");
        context = std::make_unique<platform::gpu::Context>(*host);
    }
    std::array<int, 3> pixel(int x, int y) const {
        const platform::gpu::Image image = context->readPixels({x, y, 1, 1});
        return {image.pixel(0, 0)[0], image.pixel(0, 0)[1], image.pixel(0, 0)[2]};
    }
    static bool grey(std::array<int, 3> p) {
        // The clear colour 0.1 is 25.5 of 255, so about 26; the tolerance of 2 absorbs rounding.
        return std::abs(p[0] - 26) <= 2 && std::abs(p[1] - 26) <= 2 && std::abs(p[2] - 26) <= 2;
    }

    std::unique_ptr<platform::gpu::Context> context;
};

TEST_F(LoadingScreenTest, ShowsTheSplashOverThePictureWithItsBarAtTheProgress) {
    LoadingScreen screen(*assets, 1);
    ASSERT_TRUE(screen.splashScreenBar());
    EXPECT_TRUE(screen.splashScreenBar()->horizontal());
    utils::clips::Clip& status = *screen.splashScreen().child("bar")->child("status");
    // Taken before any progress is set, as setProgress() changes this width.
    const double full = status.width;

    screen.setProgress(1, 4);
    EXPECT_DOUBLE_EQ(status.width, std::trunc(full / 4));
    context->clear(0.1f, 0.1f, 0.1f, 1);
    screen.draw(*context);
    // The whole picture is the splash; along the bar, the fill covers its first quarter only.
    EXPECT_FALSE(grey(pixel(5, 5)));
    // x 222 lies within the first quarter of the bar, x 550 well beyond it.
    const auto filled = pixel(400 - 198 + 20, 420), empty = pixel(400 + 150, 420);
    EXPECT_NE(filled, empty);

    screen.setProgress(4, 4);
    screen.draw(*context);
    // Drawn without a clear in between, so the bar itself must have painted over its former empty
    // part.
    EXPECT_EQ(pixel(400 + 150, 420), filled);
}

TEST_F(LoadingScreenTest, AfterItsFirstFrameShowsWhatAWholeRepaintWouldShow) {
    // One screen drawn at every step, so that it repaints only around its bar; a fresh one drawn once.
    LoadingScreen screen(*assets, 1.2);
    // The progress also goes back, from 2 to 1 of 5, where a partial repaint has to remove fill as
    // well as add it.
    for (const auto& [built, total] : {std::pair{0, 5}, {2, 5}, {1, 5}, {5, 5}}) {
        screen.setProgress(built, total);
        context->clear(0.1f, 0.1f, 0.1f, 1);
        screen.draw(*context);
        const auto repainted = context->readPixels().rgba;
        LoadingScreen fresh(*assets, 1.2);
        fresh.setProgress(built, total);
        // Both screens draw over the same background, so any difference comes from the drawing
        // itself.
        context->clear(0.1f, 0.1f, 0.1f, 1);
        fresh.draw(*context);
        EXPECT_EQ(repainted, context->readPixels().rgba) << built << " of " << total;
    }
}

TEST_F(LoadingScreenTest, IsScaledToTheStageAndGoesOnWithoutItsBar) {
    LoadingScreen screen(*assets, 1.5);
    utils::clips::Clip& splash = screen.splashScreen();
    EXPECT_DOUBLE_EQ(splash.scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(splash.scaleY(), 1.5);

    // Replaces the splash clip by one whose bar has no status child; the screen must still
    // construct, only without a bar.
    assets->clips().define("splash_screen", "<clip><child name=\"bar\"/></clip>");
    EXPECT_FALSE(LoadingScreen(*assets, 1).splashScreenBar()) << "a bar without status child is left out";
}

}  // namespace
}  // namespace brenvale
