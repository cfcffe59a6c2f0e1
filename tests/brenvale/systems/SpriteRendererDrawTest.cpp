#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "SpriteRendererTestScene.h"

namespace render_test {
namespace {

using Names = std::vector<std::string>;

class SpriteRendererDrawTest : public RenderScene {
protected:
    static SpriteRenderer& rendererOf(const EntityPtr& e) { return *e->get<SpriteRenderer>(); }
    static Transform& transformOf(const EntityPtr& e) { return *e->get<Transform>(); }
};

TEST_F(SpriteRendererDrawTest, LayersDrawFromZeroUpAndEachLayerInFilingOrder) {
    // All at one place: what shows is what was drawn last.
    sprite("top", Cell::Blue, 100, 100, 7);
    sprite("low", Cell::White, 100, 100, 2);
    sprite("first", Cell::RedGreen, 200, 100, 3);
    sprite("second", Cell::Blue, 200, 100, 3);
    frame();
    EXPECT_TRUE(near(pixel(108, 108), blue));
    EXPECT_TRUE(near(pixel(208, 108), blue));
    EXPECT_TRUE(near(pixel(50, 50), background, 2));
    EXPECT_EQ(presents, 1);
}

TEST_F(SpriteRendererDrawTest, QuadsArePlacedScaledMirroredAndRotated) {
    struct Case {
        const char* what;
        double scaleX, scaleY, rotation;
        bool mirror;
        // Window pixels and the colour they show, for a sprite at (100, 100).
        std::vector<std::pair<std::array<int, 2>, Rgba>> expect;
    };
    const double quarter = std::numbers::pi / 2;
    const Case cases[] = {
        {"plain", 1, 1, 0, false, {{{103, 108}, red}, {{112, 108}, green}, {{98, 108}, background}}},
        // Mirrored about the transform's x: the picture lies left of it, red on the right.
        {"mirrored",
         1,
         1,
         0,
         true,
         {{{96, 108}, red},
          {{93, 108}, red},
          {{88, 108}, green},
          {{85, 108}, green},
          {{103, 108}, background}}},
        {"doubled", 2, 2, 0, false, {{{110, 120}, red}, {{122, 120}, green}, {{125, 110}, green}}},
        // A quarter turn clockwise on the screen: +x points down, so red is on top.
        {"turned", 1, 1, quarter, false, {{{92, 103}, red}, {{92, 112}, green}, {{103, 108}, background}}},
        // Mirrored, then turned: the red half ends up at the bottom, above the transform.
        {"mirrored and turned", 1, 1, quarter, true, {{{92, 96}, red}, {{92, 94}, red}, {{92, 88}, green}}},
    };
    const auto e = sprite("s", Cell::RedGreen, 100, 100);
    auto& t = transformOf(e);
    for (const auto& c : cases) {
        t.scale_x = c.scaleX;
        t.scale_y = c.scaleY;
        t.rotation = c.rotation;
        t.mirror = c.mirror;
        frame();
        for (const auto& [at, colour] : c.expect)
            EXPECT_TRUE(near(pixel(at[0], at[1]), colour)) << c.what << " at " << at[0] << ", " << at[1];
    }
}

TEST_F(SpriteRendererDrawTest, AZeroScaleWithMirrorStaysATinyUnmirroredQuad) {
    const auto e = sprite("s", Cell::White, 100, 100);
    transformOf(e).scale_x = 0;
    transformOf(e).mirror = true;
    frame();
    EXPECT_TRUE(near(pixel(100, 108), background, 2));
    EXPECT_EQ(SpriteRendererSystem::drawCalls, 1);
}

TEST_F(SpriteRendererDrawTest, AlphaFadesTheWholeQuadOverTheBackground) {
    struct Case {
        Cell cell;
        double alpha;
        Rgba expected;
    };
    // White over the background at half strength: 255 × 0.5 + background × 0.5.
    const Case cases[] = {
        {Cell::White, 1, white},
        {Cell::White, 0.5, {138, 138, 142, 255}},
        // Half alpha packs to 8/15 of premultiplied white.
        {Cell::HalfWhite, 1, {146, 146, 150, 255}},
        {Cell::White, 0, background},
        {Cell::White, -1, background},
    };
    const auto e = sprite("s", Cell::White, 100, 100);
    for (const auto& c : cases) {
        rendererOf(e).drawable = drawableOf(atlas, c.cell);
        rendererOf(e).alpha = c.alpha;
        frame();
        EXPECT_TRUE(near(pixel(108, 108), c.expected, 6)) << int(c.cell) << " at alpha " << c.alpha;
    }
}

TEST_F(SpriteRendererDrawTest, DepthSortedLayerIsSortedByYEveryEleventhPass) {
    // Overlapping columns: the sprite drawn last shows at (108, 60).
    const auto at = [&](const char* name, Cell c, double y) {
        const auto e = sprite(name, c, 100, 50, 4);
        transformOf(e).y = y;
        return e;
    };
    // a and b are stretched tall so they overlap whatever their y.
    const auto a = at("a", Cell::White, 0);
    const auto b = at("b", Cell::Blue, -100);
    for (const auto& e : {a, b}) transformOf(e).scale_y = 20;
    // Before a sort b (filed last) covers a; after it, a (lower on the screen) covers b.
    int passesToSort = 0;
    for (; passesToSort < 12; ++passesToSort) {
        frame();
        if (near(pixel(108, 150), white, 20)) break;
    }
    ASSERT_LT(passesToSort, 11) << "layer 4 was not sorted within 11 passes";

    // Filed right after a sort: drawn last until the next sort, which is 11 passes after it.
    const auto c = at("c", Cell::RedGreen, -200);
    transformOf(c).scale_y = 30;
    for (int pass = 1; pass <= 10; ++pass) {
        frame();
        EXPECT_TRUE(near(pixel(103, 150), red)) << "pass " << pass << " after the sort";
    }
    frame();
    EXPECT_TRUE(near(pixel(103, 150), white)) << "the eleventh pass sorts again";
}

TEST_F(SpriteRendererDrawTest, BatchesGatherRunsOfOneTextureUpToAHundredQuads) {
    const auto otherAtlas = std::make_shared<Texture>(atlasImage().view());
    struct Case {
        const char* what;
        int sprites;
        bool alternate;  // between two textures
        int drawCalls, drawBatches;
    };
    const Case cases[] = {
        {"one sprite", 1, false, 1, 0},
        {"a hundred", 100, false, 1, 1},
        {"a hundred and one", 101, false, 2, 1},
        {"a hundred and fifty", 150, false, 2, 2},
        {"alternating textures", 150, true, 150, 0},
    };
    for (const auto& c : cases) {
        std::vector<EntityPtr> added;
        for (int i = 0; i < c.sprites; ++i) {
            const auto& texture = c.alternate && i % 2 ? otherAtlas : atlas;
            added.push_back(spriteOf("s", drawableOf(texture, Cell::Blue), 5 * (i % 150), 3 * (i / 150), 2));
        }
        frame();
        EXPECT_EQ(SpriteRendererSystem::drawCalls, c.drawCalls) << c.what;
        EXPECT_EQ(SpriteRendererSystem::drawBatches, c.drawBatches) << c.what;
        for (const auto& e : added) engine().removeEntity(e);
    }
    // One texture in two layers: no batch spans two layers.
    sprite("a", Cell::Blue, 0, 0, 2);
    sprite("b", Cell::Blue, 0, 0, 3);
    frame();
    EXPECT_EQ(SpriteRendererSystem::drawCalls, 2);
    EXPECT_EQ(SpriteRendererSystem::drawBatches, 0);
}

TEST_F(SpriteRendererDrawTest, ABatchedRunDrawsEveryQuadWhereItsSpriteStands) {
    for (int i = 0; i < 120; ++i)
        sprite("s", i % 3 ? Cell::Blue : Cell::White, 20 * (i % 30), 20 * (i / 30), 2);
    frame();
    EXPECT_TRUE(near(pixel(8, 8), white));
    EXPECT_TRUE(near(pixel(28, 8), blue));
    EXPECT_TRUE(near(pixel(20 * 29 + 8, 20 * 3 + 8), blue));
    EXPECT_TRUE(near(pixel(20 * 27 + 8, 20 * 3 + 8), white));
    EXPECT_TRUE(near(pixel(18, 8), background, 2));
}

TEST_F(SpriteRendererDrawTest, RenderSignalsRunAtEachSpritesTurnHiddenForcedOnesIncluded) {
    Names log;
    const auto listen = [&](const EntityPtr& e) {
        rendererOf(e).renderSignal().add(this, [&log, this](EntityPtr s, EntityPtr v) {
            log.push_back(s->name + "@" + std::to_string(SpriteRendererSystem::drawCalls));
            EXPECT_EQ(v, camera);
        });
    };
    const auto a = sprite("a", Cell::Blue, 0, 0, 2);
    const auto hidden = sprite("hidden", Cell::Blue, 0, 0, 2);
    const auto forced = sprite("forced", Cell::Blue, 0, 0, 2);
    const auto transparent = sprite("transparent", Cell::Blue, 0, 0, 2);
    const auto b = sprite("b", Cell::Blue, 0, 0, 2);
    const auto other =
        spriteOf("other", drawableOf(std::make_shared<Texture>(atlasImage().view()), Cell::Blue), 0, 0, 2);
    const auto forcedOther = sprite("forcedOther", Cell::Blue, 0, 0, 2);
    for (const auto& e : {a, hidden, forced, transparent, b, other, forcedOther}) listen(e);
    rendererOf(hidden).visible = false;
    rendererOf(forced).visible = false;
    rendererOf(forced).forceDraw = true;
    rendererOf(transparent).alpha = 0;
    rendererOf(forcedOther).alpha = 0;
    rendererOf(forcedOther).forceDraw = true;
    frame();
    // a, b share a batch, so nothing is drawn before "other" flushes them; the forced
    // sprite of the same texture flushes nothing, the forced one after "other" flushes it.
    EXPECT_EQ(log, (Names{"a@0", "forced@0", "b@0", "other@1", "forcedOther@2"}));
    EXPECT_EQ(SpriteRendererSystem::drawCalls, 2);
    EXPECT_EQ(SpriteRendererSystem::drawBatches, 1);
}

TEST_F(SpriteRendererDrawTest, HandlersAddQuadsToTheBatchOrDrawAtOnce) {
    const auto gun = std::make_shared<SpriteRenderer>();
    gun->drawable = drawableOf(atlas, Cell::White);
    const auto gunAt = std::make_shared<Transform>();
    gunAt->x = 300;
    gunAt->y = 100;
    const auto player = sprite("player", Cell::Blue, 100, 100, 2);
    rendererOf(player).renderSignal().add(this, [&](EntityPtr, EntityPtr view) {
        SpriteRendererSystem::addSpriteToBatch(gun, gunAt, view, *view->get<Transform>());
    });
    frame();
    EXPECT_EQ(SpriteRendererSystem::drawCalls, 1);
    EXPECT_EQ(SpriteRendererSystem::drawBatches, 1);
    EXPECT_TRUE(near(pixel(308, 108), white));
    EXPECT_TRUE(near(pixel(108, 108), blue));
}

TEST_F(SpriteRendererDrawTest, ALoneQueuedQuadIsDrawnAsItsSpriteIsAtTheFlush) {
    // The gun is queued, then hidden by its caller: alone in its batch it is not drawn,
    // next to another quad of its texture it is drawn as queued.
    const auto otherAtlas = std::make_shared<Texture>(atlasImage().view());
    const auto gun = std::make_shared<SpriteRenderer>();
    gun->drawable = drawableOf(atlas, Cell::White);
    const auto gunAt = std::make_shared<Transform>();
    gunAt->x = 300;
    gunAt->y = 100;
    const auto player = spriteOf("player", drawableOf(otherAtlas, Cell::Blue), 100, 100, 2);
    rendererOf(player).renderSignal().add(this, [&](EntityPtr, EntityPtr view) {
        gun->visible = true;
        SpriteRendererSystem::addSpriteToBatch(gun, gunAt, view, *view->get<Transform>());
        gun->visible = false;
    });
    frame();
    EXPECT_TRUE(near(pixel(308, 108), background, 2));
    EXPECT_TRUE(near(pixel(108, 108), blue));

    sprite("neighbour", Cell::Blue, 500, 100, 2);
    frame();
    EXPECT_TRUE(near(pixel(308, 108), white));
    EXPECT_TRUE(near(pixel(508, 108), blue));
}

TEST_F(SpriteRendererDrawTest, DrawablesWithoutTextureDrawNothing) {
    auto none = drawableOf(atlas, Cell::White);
    none->texture = nullptr;
    spriteOf("a", none, 100, 100, 2);
    spriteOf("b", none, 100, 100, 2);
    spriteOf("c", drawableOf(atlas, Cell::Blue), 200, 100, 2);
    frame();
    EXPECT_TRUE(near(pixel(108, 108), background, 2));
    EXPECT_TRUE(near(pixel(208, 108), blue));
    EXPECT_EQ(SpriteRendererSystem::drawCalls, 1);
}

}  // namespace
}  // namespace render_test
