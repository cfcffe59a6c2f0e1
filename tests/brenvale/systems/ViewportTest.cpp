/*
 * Tests how a camera entity turns world positions into screen pixels, and which sprites its
 * culling and render variants list and draw. Most tests place sprites, run a frame and read pixels
 * or the count of presented pictures; others read the matrices or call a variant directly. The
 * variants pass sprites through static lists held per layer, so a culling call has to come before
 * the render call that empties them. The letterbox fixtures repeat the drawing with windows whose
 * shape differs from the 800 × 500 picture.
 */
#include "brenvale/systems/ViewportSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SpriteRendererTestScene.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/ScreenFit.h"
#include "platform/reflect/Record.h"
#include "support/TempFolder.h"

namespace render_test {
namespace {

using brenvale::utils::GameConfig;
using platform::reflect::Value;

class ViewportTest : public RenderScene {
protected:
    static SpriteRenderer& rendererOf(const EntityPtr& e) { return *e->get<SpriteRenderer>(); }

    // Where the matrix takes a world point, in clip space.
    static std::array<double, 2> clip(const brenvale::components::Matrix4& m, double x, double y) {
        // Column-major layout: entries 12 and 13 are the translation. Depth is taken as 0, where w
        // stays 1, so no division by w is needed.
        return {m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13]};
    }
};

TEST_F(ViewportTest, TheCameraTransformIsTheWorldPointAtThePicturesTopLeft) {
    struct Case {
        double cameraX, cameraY;
        double spriteX, spriteY;
        std::array<int, 2> inside, outside;  // pixels in and beside the sprite's white picture
    };
    // A sprite shows at its own position minus the camera's, and its picture is 16 px wide. In the
    // last case 0 − (−40) = 40, so it spans x 40 to 56: 48 is inside and 36 is beside it. The
    // second case fills the bottom right corner, as 784 + 16 = 800 and 484 + 16 = 500.
    const Case cases[] = {
        {0, 0, 0, 0, {8, 8}, {20, 8}},
        {0, 0, 784, 484, {792, 492}, {780, 492}},
        {100, 50, 100, 50, {8, 8}, {8, 20}},
        {-40, 30, 0, 30, {48, 8}, {36, 8}},
    };
    const auto e = sprite("s", Cell::White, 0, 0);
    for (const auto& c : cases) {
        cameraTransform().x = c.cameraX;
        cameraTransform().y = c.cameraY;
        e->get<Transform>()->x = c.spriteX;
        e->get<Transform>()->y = c.spriteY;
        frame();
        EXPECT_TRUE(near(pixel(c.inside[0], c.inside[1]), white)) << c.cameraX << ", " << c.cameraY;
        EXPECT_TRUE(near(pixel(c.outside[0], c.outside[1]), background, 2)) << c.cameraX << ", " << c.cameraY;
    }
}

TEST_F(ViewportTest, AViewOfAnotherSizeIsCentredOnItsOwnMiddle) {
    cameraTransform().x = 100;
    cameraTransform().y = 50;
    viewport().width = 400;
    viewport().height = 250;
    // The view's middle is (100 + 200, 50 + 125) = (300, 175), and the picture reaches 400 and 250
    // to either side of it. Its top left is therefore the world point (−100, −75), where this
    // sprite sits.
    sprite("s", Cell::White, -100, -75);
    frame();
    // The view centre (300, 175) is the picture's centre; the picture spans the render size.
    const auto centre = clip(viewport().mtxViewProj(), 300, 175);
    EXPECT_NEAR(centre[0], 0, 1e-6);
    EXPECT_NEAR(centre[1], 0, 1e-6);
    // The opposite corner is (300 + 400, 175 + 250). Clip y points up while world y points down,
    // hence −1 at the bottom.
    const auto corner = clip(viewport().mtxViewProj(), 700, 425);
    EXPECT_NEAR(corner[0], 1, 1e-6);
    EXPECT_NEAR(corner[1], -1, 1e-6);
    EXPECT_TRUE(near(pixel(8, 8), white));
}

TEST_F(ViewportTest, ViewportSpaceSpritesKeepTheirPlaceOnTheScreen) {
    cameraTransform().x = 300;
    cameraTransform().y = 200;
    // A lone one takes the single-quad path, a run of two the batched one.
    const auto hud = sprite("hud", Cell::White, 10, 10);
    const auto hudRow1 = sprite("row1", Cell::Blue, 10, 100, 3);
    const auto hudRow2 = sprite("row2", Cell::Blue, 30, 100, 3);
    for (const auto& e : {hud, hudRow1, hudRow2}) rendererOf(e).viewportSpace = true;
    // An ordinary sprite for contrast: the camera moves it to 350 − 300 = 50 across and 200 − 200
    // = 0 down.
    sprite("world", Cell::RedGreen, 350, 200, 2);
    frame();
    EXPECT_TRUE(near(pixel(18, 18), white));
    EXPECT_TRUE(near(pixel(18, 108), blue));
    EXPECT_TRUE(near(pixel(38, 108), blue));
    EXPECT_TRUE(near(pixel(53, 8), red));
    // Just the row of two counts as a batch; the lone sprites go out as single quads.
    EXPECT_EQ(SpriteRendererSystem::drawBatches, 1);
}

TEST_F(ViewportTest, InactiveSystemsPresentNothingAndEveryCameraPresentsItsOwnPicture) {
    sprite("s", Cell::White, 0, 0);
    viewports->bActive = false;
    frame();
    EXPECT_EQ(presents, 0);
    viewports->bActive = true;
    frame();
    EXPECT_EQ(presents, 1);

    const auto second = std::make_shared<Entity>("second camera");
    second->add(std::make_shared<Transform>());
    // Eight pixels to the right of the first camera, so that the two pictures differ.
    second->get<Transform>()->x = 8;
    second->get<Transform>()->y = 0;
    second->add(std::make_shared<Viewport>());
    engine().addEntity(second);
    frame();
    // One present from the frame before, plus one for each of the two cameras.
    EXPECT_EQ(presents, 3);
    // The last camera's picture is the one that stays.
    EXPECT_TRUE(near(pixel(4, 8), white));
    // The first camera would show the sprite over x 0 to 16, the second over −8 to 8, so x 12
    // tells the two pictures apart.
    EXPECT_TRUE(near(pixel(12, 8), background, 2));
}

TEST_F(ViewportTest, AddingACameraHidesItsSpriteAndMakesItsMatricesOnce) {
    const auto cam = sprite("cam", Cell::White, 0, 0, 1, false);
    cam->add(std::make_shared<Viewport>());
    EXPECT_FALSE(cam->get<Viewport>()->instantiated());
    engine().addEntity(cam);
    EXPECT_FALSE(rendererOf(cam).visible);
    ASSERT_TRUE(cam->get<Viewport>()->instantiated());
    const auto projection = cam->get<Viewport>()->mtxProj();
    EXPECT_FLOAT_EQ(projection[0], 2.0f / 800);
    // The negative sign turns world y, which grows downwards, into clip y, which grows upwards.
    EXPECT_FLOAT_EQ(projection[5], -2.0f / 500);
    // A vertex at depth 0 keeps w 1.
    EXPECT_FLOAT_EQ(projection[15], 1);
    // With column-major entries this makes w = 1 + 0.5 × z, so depth scales a vertex while z 0
    // leaves it alone.
    EXPECT_FLOAT_EQ(projection[11], 0.5f);

    // Leaving and rejoining the engine must leave the projection equal to the copy taken above.
    engine().removeEntity(cam);
    engine().addEntity(cam);
    EXPECT_EQ(cam->get<Viewport>()->mtxProj(), projection);
}

TEST_F(ViewportTest, VariantsAreFoundByNameAndListedSorted) {
    // The order is by character code, which puts the capital Y before the lower-case names.
    EXPECT_EQ(ViewportSystem::renderMethodNames(), (std::vector<std::string>{"Y_sort", "fromAABB", "none"}));
    EXPECT_EQ(ViewportSystem::cullingMethodNames(), (std::vector<std::string>{"AABB", "none"}));
    EXPECT_EQ(ViewportSystem::renderVariant("Y_sort"), &ViewportSystem::renderMethod_Y_sort);
    EXPECT_EQ(ViewportSystem::cullingVariant("AABB"), &ViewportSystem::cullingMethod_AABB);
    // Variants are looked up by the short name alone; the full method name finds nothing and gives
    // a null pointer.
    EXPECT_EQ(ViewportSystem::renderVariant("renderMethod_none"), nullptr);
    EXPECT_EQ(ViewportSystem::cullingVariant(""), nullptr);
}

TEST_F(ViewportTest, TheFrameDrawsTheSameWhateverVariantTheViewportNames) {
    sprite("a", Cell::White, 0, 0);
    sprite("b", Cell::Blue, 0, 0);
    // The names set here differ from what the frame does by itself: the later sprite still covers
    // the earlier one, and both still go out in one batch.
    viewport().renderMethod->type = "Y_sort";
    viewport().cullingMethod->type = "AABB";
    frame();
    EXPECT_TRUE(near(pixel(8, 8), blue));
    EXPECT_EQ(SpriteRendererSystem::drawBatches, 1);
}

TEST_F(ViewportTest, CullingListsWhatTheViewOverlapsAndTheDrawingVariantsDrawIt) {
    const auto inView = sprite("in", Cell::White, 100, 100, 2);
    const auto touching = sprite("touching", Cell::Blue, 808, 100, 2);  // its box's left edge is x 800
    const auto outside = sprite("out", Cell::Blue, 900, 100, 2);
    const auto hud = sprite("hud", Cell::Blue, 900, 100, 5);
    rendererOf(hud).viewportSpace = true;
    const auto hidden = sprite("hidden", Cell::Blue, 100, 300, 2);
    rendererOf(hidden).visible = false;
    viewports->cullingMethod_AABB(cameraTransform(), viewport());
    std::vector<std::string> listed;
    // The length for the layer says how many of its entries are in use.
    for (int i = 0; i < ViewportSystem::spriteListLength[2]; ++i)
        listed.push_back(ViewportSystem::spriteList[2][i].node->entity->name);
    // A box is centred on the sprite's position, so 808 − 8 = 800 lies exactly on the view's right
    // edge and still counts as overlapping. The hidden sprite is left out although it is in view.
    EXPECT_EQ(listed, (std::vector<std::string>{"in", "touching"}));
    // The viewport-space sprite is listed even though x 900 is past the view's right edge.
    EXPECT_EQ(ViewportSystem::spriteListLength[5], 1);
    EXPECT_EQ(ViewportSystem::spriteList[2][0].texture, atlas);
    EXPECT_EQ(engine().getNodeList<brenvale::node::SpriteRendererNode>()->nodeOf(*inView)->asset, "cell2");
    // The asset name is filled in for listed sprites; one outside the view keeps it empty.
    EXPECT_EQ(engine().getNodeList<brenvale::node::SpriteRendererNode>()->nodeOf(*outside)->asset, "");
    (void)touching;

    viewports->renderMethod_fromAABB(cameraTransform(), viewport(), camera);
    EXPECT_EQ(presents, 1);
    EXPECT_TRUE(near(pixel(108, 108), white));
    EXPECT_EQ(ViewportSystem::spriteList[2][0].node, nullptr);  // emptied once queued

    // Y_sort draws the listed entries at once, by key.
    const auto low = sprite("low", Cell::White, 300, 110, 2);
    const auto high = sprite("high", Cell::Blue, 300, 100, 2);
    viewport().renderMethod->type = "Y_sort";
    viewports->cullingMethod_none(cameraTransform(), viewport());
    viewports->renderMethod_Y_sort(cameraTransform(), viewport(), camera);
    // Row 112 lies in both pictures, 100 to 116 and 110 to 126. The sprite at y 110 wins although
    // it was added first, so the sort by y decides and not the order of adding.
    EXPECT_TRUE(near(pixel(308, 112), white));
    (void)low;
    (void)high;
}

// A configuration fitted to a window of another shape, the GPU back buffer set up as the fit says.
class LetterboxTest : public ViewportTest {
protected:
    struct Stage {
        int width, height;
    };
    // Both window() and configure() read this, so the window and the fit work from one size.
    virtual Stage stage() const = 0;
    platform::host::HostOptions window() const override {
        platform::host::HostOptions options;
        options.width = stage().width;
        options.height = stage().height;
        return options;
    }
    // The fit has to be in the configuration before a camera joins the engine, because a viewport
    // makes its projection then and keeps it.
    void configure() override {
        BrenApp::config =
            std::make_shared<GameConfig>(stage().width, stage().height, nullptr, folder / "saves.db");
        auto& config = *BrenApp::config;
        config.gameConfig->set("renderWidth", Value(800.0));
        config.gameConfig->set("renderHeight", Value(500.0));
        config.gameConfig->set("renderLayers", Value(int32_t{10}));
        // The smaller ratio wins. For 1024 × 600 the ratios are 1.28 and 1.2, which gives a 960 ×
        // 600 picture at x (1024 − 960) / 2 = 32; for 800 × 700 they are 1 and 1.4, so the picture
        // stays 800 × 500 at x 0.
        const auto fit = brenvale::utils::fitScreen(stage().width, stage().height, 800, 500);
        config.realWidth = fit.realWidth;
        config.realHeight = fit.realHeight;
        config.viewScale = fit.viewScale;
        config.stageOffsetX = fit.stageOffsetX;
        auto& context = *BrenApp::context;
        context.configureBackBuffer(int(fit.realWidth), int(fit.realHeight));
        // The scissor is in the back buffer's own coordinates and so starts at 0, 0; the side
        // offset is applied to the buffer's position alone. Its y stays 0, which leaves spare
        // height at the bottom.
        context.setScissorRectangle(platform::gpu::Rect{0, 0, int(fit.realWidth), int(fit.realHeight)});
        context.setBackBufferPosition(int(fit.stageOffsetX), 0);
    }
    const support::TempFolder folder;
};

class WideLetterboxTest : public LetterboxTest {
    Stage stage() const override { return {1024, 600}; }
};

TEST_F(WideLetterboxTest, ThePictureIsScaledAndCentredBetweenBlackBars) {
    // 1024 × 600: the picture is 960 × 600 at x 32, 1.2 screen pixels a world unit.
    sprite("origin", Cell::White, 0, 0);
    sprite("s", Cell::Blue, 100, 100);
    sprite("corner", Cell::White, 784, 484);
    frame();
    EXPECT_TRUE(near(pixel(10, 300), black, 0));
    EXPECT_TRUE(near(pixel(1013, 300), black, 0));
    EXPECT_TRUE(near(pixel(60, 300), background, 2));
    EXPECT_TRUE(near(pixel(32 + 10, 10), white));
    // The sprite starts at 100 × 1.2 = 120 within the picture and is 19.2 px wide, so 130 falls
    // near its middle.
    EXPECT_TRUE(near(pixel(32 + 130, 130), blue));
    EXPECT_TRUE(near(pixel(32 + 950, 590), white));
    EXPECT_TRUE(near(pixel(30, 10), black, 0));
}

TEST_F(WideLetterboxTest, AViewportKeepsTheProjectionOfItsFirstFit) {
    const auto before = viewport().mtxProj();
    // 2 / 960 × 1.2 equals 2 / 800: the clip range still spans 800 world units, whatever the
    // screen size.
    EXPECT_FLOAT_EQ(before[0], float(2 / 960.0 * 1.2));
    // These changes come after the matrix was made, and the frame that follows must not take them
    // up.
    BrenApp::config->viewScale = 2;
    BrenApp::config->realWidth = 1600;
    frame();
    EXPECT_EQ(viewport().mtxProj(), before);
}

class TallLetterboxTest : public LetterboxTest {
    Stage stage() const override { return {800, 700}; }
};

TEST_F(TallLetterboxTest, ATallerScreenShowsThePictureAtTheTop) {
    sprite("bottom", Cell::White, 0, 484);
    frame();
    EXPECT_TRUE(near(pixel(8, 492), white));
    // The picture ends at y 500; the 200 rows below it stay black.
    EXPECT_TRUE(near(pixel(8, 520), black, 0));
    EXPECT_TRUE(near(pixel(400, 650), black, 0));
}

}  // namespace
}  // namespace render_test
