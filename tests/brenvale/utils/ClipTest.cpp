/*
 * Follows clips from their XML documents to bounds and painted pixels. The ClipTest cases define a
 * document, make a clip from it, move it along its timeline or change its children, and then
 * measure or paint it; their pictures are tiny and hand-made, so the expected numbers can be
 * worked out on paper. BrenBar is tested on the same clips, because it works by resizing a child
 * named "status". ClipTextTest builds on the AssetManager fixture instead, since it needs a real
 * font and the game's own atlas.
 */
#include <gtest/gtest.h>

#include "AssetManagerTestFixture.h"
#include "brenvale/BrenBar.h"
#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipError.h"
#include "brenvale/utils/clips/ClipLibrary.h"
#include "brenvale/utils/clips/ClipPainter.h"
#include "platform/text/FontLibrary.h"

namespace brenvale::utils::clips {
namespace {

using objects::RenderData;

// Clips over hand-made drawables: "red" a 4 × 2 picture whose origin is its centre.
class ClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto red = std::make_shared<RenderData>();
        red->data = std::make_shared<const objects::SheetPixels>(utils::testing::picture(4, 2, [](int, int) {
            return std::array<std::uint8_t, 4>{255, 0, 0, 255};
        }));
        red->rect = {0, 0, 4, 2};
        red->offset = {-2, -1};
        drawables["red"] = red;
        auto resources = std::make_shared<ClipResources>();
        // The map is searched at the time of the call, so a test can add drawables after SetUp. An
        // unknown key gives an empty pointer.
        resources->picture = [this](const std::string& key) -> std::shared_ptr<const RenderData> {
            const auto it = drawables.find(key);
            return it == drawables.end() ? nullptr : it->second;
        };
        library = std::make_unique<ClipLibrary>(resources);
    }

    // Defines the document anew under the same name each time, so one test can call it repeatedly.
    // Clips made earlier stay usable through their own pointers.
    std::shared_ptr<Clip> make(const std::string& document) {
        library->define("test", document);
        return library->getAsset("test");
    }

    // Declared before the library, so it is destroyed after it: the library's picture callback
    // reads this map.
    std::map<std::string, std::shared_ptr<RenderData>> drawables;
    std::unique_ptr<ClipLibrary> library;
};

TEST_F(ClipTest, UnreadableDocumentsAreErrors) {
    const std::vector<std::string> documents{
        "<clip><picture/></clip>",                                    // no key
        "<clip><picture key=\"red\" x=\"1px\"/></clip>",              // not a number
        "<clip><picture key=\"red\" colour=\"1\"/></clip>",           // unknown attribute
        "<clip><sprite/></clip>",                                     // unknown element
        "<clip><picture key=\"red\" on=\"3-1\"/></clip>",             // empty range
        "<clip frames=\"2\"><label name=\"a\" frame=\"3\"/></clip>",  // label past the end
        "<clip><child name=\"c\" frames=\"2\" frame=\"3\"/></clip>",  // child frame past its end
        "<clip><text name=\"t\" align=\"middle\"/></clip>",
        "<movie/>",
        "<clip>",
    };
    // The documents are rejected by define itself and not when the clip is first asked for.
    for (const auto& document : documents)
        EXPECT_THROW(library->define("bad", document), ClipError) << document;
    EXPECT_THROW(library->getAsset("neverDefined"), ClipError);
}

TEST_F(ClipTest, TheTimelineRunsToTheLastFrameNamedAndHoldsAtItsEnds) {
    auto clip = make(R"(<clip><label name="b" frame="4"/><label name="a" frame="1"/>
        <picture key="red" on="2-6"/></clip>)");
    // No frames attribute is given, so the length comes from the highest frame mentioned: the
    // picture's 6, which is past label b at 4.
    EXPECT_EQ(clip->totalFrames(), 6);
    ASSERT_EQ(clip->currentLabels().size(), 2u);
    // The labels are sorted by frame, although the document names b first.
    EXPECT_EQ(clip->currentLabels()[0].name, "a");
    EXPECT_EQ(clip->currentLabels()[1].frame, 4);
    // Frame numbers outside the timeline are clamped to its ends, but an unknown label throws.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 6);
    clip->gotoAndStop(-1);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndStop(std::string("b"));
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_THROW(clip->gotoAndStop(std::string("c")), ClipError);
}

TEST_F(ClipTest, BoundsFollowTheFrameTheChildrenAndTheirVisibility) {
    auto clip = make(R"(<clip frames="2">
        <picture key="red" x="10" y="10" dx="5"/>
        <child name="kid" x="100" y="0" scale="2"><picture key="red"/></child></clip>)");
    auto b = clip->bounds();
    // The picture is centred on (10, 10) and covers x 8 to 12 and y 9 to 11. The doubled child
    // covers x 96 to 104 and y -2 to 2. Together that is x 8 to 104 and y -2 to 11.
    EXPECT_DOUBLE_EQ(b.x, 8);
    EXPECT_DOUBLE_EQ(b.y, -2);
    EXPECT_DOUBLE_EQ(b.width, 104 - 8);
    EXPECT_DOUBLE_EQ(b.height, 11 - -2);
    clip->gotoAndStop(2);
    // dx moves the picture by 5 for each frame, so on frame 2 its left edge is at 8 + 5 = 13.
    EXPECT_DOUBLE_EQ(clip->bounds().x, 13);
    clip->child("kid")->visible = false;
    // A hidden child no longer counts, which leaves the picture's own width of 4.
    EXPECT_DOUBLE_EQ(clip->bounds().width, 4);
    EXPECT_FALSE(clip->child("nobody"));
}

TEST_F(ClipTest, ABarSizesItsStatusChildAlongItsLongerSide) {
    struct Case {
        double width, height;  // of the status child
        double value, max;
        double expectedWidth, expectedHeight;
    };
    // The longer side of the child decides the direction, and an equal width and height count as
    // vertical. The result is size * value / max, cut to a whole number: 10 * 1 / 4 = 2.5 becomes
    // 2, and a full 50.9 becomes 50. Values below zero give an empty bar, but values above the
    // maximum are not capped.
    const Case cases[] = {
        {200, 10, 1, 2, 100, 10},  // horizontal
        {200, 10, 3, 2, 300, 10},  // longer than full
        {200, 10, 0, 5, 0, 10},   {200, 10, -1, 5, 0, 10},
        {200, 10, 1, 0, 0, 10},  // no maximum: empty, never infinite
        {10, 10, 1, 4, 10, 2},   // square: vertical, truncated
        {10, 50.9, 1, 1, 10, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.width << " x " << c.height << ", " << c.value << " of " << c.max);
        // The "red" picture is 4 x 2.
        auto clip =
            make(R"(<clip><child name="status" scaleX=")" + std::to_string(c.width / 4) + R"(" scaleY=")" +
                 std::to_string(c.height / 2) + R"("><picture key="red"/></child></clip>)");
        // The name passed here matches no child, and the bar still works on the one called
        // "status".
        BrenBar bar(*clip, "named otherwise");
        bar.setValue(c.value, c.max);
        Clip& status = *clip->child("status");
        // The scales pass through to_string, which writes six decimals, so the sizes are compared
        // with a tolerance.
        EXPECT_NEAR(status.width, c.expectedWidth, 1e-9);
        EXPECT_NEAR(status.height, c.expectedHeight, 1e-9);
    }
}

TEST_F(ClipTest, ABarCanBeSetAlongEitherSideAndNeedsItsStatusChild) {
    auto clip =
        make(R"(<clip><child name="status" scaleX="50" scaleY="5"><picture key="red"/></child></clip>)");
    // The child is 4 * 50 = 200 wide and 2 * 5 = 10 high, so the bar is horizontal with a full
    // size of 200.
    BrenBar bar(*clip, "status");
    ASSERT_TRUE(bar.horizontal());
    bar.setVertical(1, 4);  // a quarter of the full size, which is the bar's length
    // setVertical takes its quarter from that 200 and not from the height of 10, which gives 50.
    // The width is left alone.
    EXPECT_NEAR(clip->child("status")->height, 50, 1e-9);
    EXPECT_NEAR(clip->child("status")->width, 200, 1e-9);
    bar.setHorizontal(1, 2);
    // Half of the original 200: the full size is not measured again after a change.
    EXPECT_NEAR(clip->child("status")->width, 100, 1e-9);

    auto plain = make(R"(<clip><child name="bar"><picture key="red"/></child></clip>)");
    // The only child is named "bar", so construction throws.
    EXPECT_THROW(BrenBar(*plain, "status"), ClipError);
}

TEST_F(ClipTest, WritingAChildsWidthRescalesIt) {
    // With x 2 and y 1 the picture's top-left corner lands on the child's origin, so scaling the
    // child moves only its right and bottom edges.
    auto clip = make(R"(<clip><child name="bar"><child name="status" x="0"><picture key="red" x="2" y="1"/>
        </child></child></clip>)");
    Clip* status = clip->child("bar")->child("status");
    ASSERT_TRUE(status);
    EXPECT_DOUBLE_EQ(status->width, 4);
    EXPECT_DOUBLE_EQ(status->height, 2);
    status->width = 10;
    // Writing the width sets the scale to the new width over the unscaled one: 10 / 4 = 2.5.
    EXPECT_DOUBLE_EQ(status->scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(clip->bounds().width, 10);
    EXPECT_DOUBLE_EQ(status->height, 2) << "the other side keeps its scale";
    status->width = 0;
    EXPECT_DOUBLE_EQ(clip->bounds().width, 0);
    // The scale is again worked out from the unscaled width, 2 / 4 = 0.5. Multiplying the current
    // scale could never leave zero.
    status->width = 2;
    EXPECT_DOUBLE_EQ(status->scaleX(), 0.5) << "a zero width is not for ever";
}

TEST_F(ClipTest, PicturesAreCopiedExactlyAtWholePixels) {
    auto clip = make(R"(<clip><picture key="red" x="3" y="2"/></clip>)");
    const auto image = paintClip(*clip, 8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            // Centred on (3, 2), the 4 × 2 picture covers columns 1 to 4 and rows 1 to 2. At whole
            // pixels no edge is blended, so alpha is either 255 or 0.
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(image.pixel(x, y)[3], inside ? 255 : 0) << x << "," << y;
            if (inside) {
                EXPECT_EQ(image.pixel(x, y)[0], 255);
            }
        }
}

TEST_F(ClipTest, ATurnedPictureShowsItsAtlasRectangleTurnedBack) {
    // Stored turned a quarter clockwise: the atlas holds 2 × 3 pixels, the picture shows 3 × 2.
    auto turned = std::make_shared<RenderData>();
    turned->data =
        std::make_shared<const objects::SheetPixels>(utils::testing::picture(2, 3, [](int x, int y) {
            // Each atlas pixel stores its own coordinates, x * 100 in red and y * 100 in green, so
            // a painted pixel tells where it came from.
            return std::array<std::uint8_t, 4>{std::uint8_t(x * 100), std::uint8_t(y * 100), 0, 255};
        }));
    // rect gives the displayed 3 × 2, while the atlas picture itself is 2 × 3.
    turned->rect = {0, 0, 3, 2};
    turned->turned = true;
    drawables["turned"] = turned;
    auto clip = make(R"(<clip><picture key="turned"/></clip>)");
    const auto image = paintClip(*clip, 3, 2);
    // Displayed (u, v) comes from atlas (w - 1 - v, u).
    for (int v = 0; v < 2; ++v)
        for (int u = 0; u < 3; ++u) {
            // For example, displayed (2, 0) comes from atlas (1, 2), with red 100 and green 200.
            EXPECT_EQ(image.pixel(u, v)[0], (1 - v) * 100) << u << "," << v;
            EXPECT_EQ(image.pixel(u, v)[1], u * 100) << u << "," << v;
        }
}

TEST_F(ClipTest, AlphaAndChildScaleApplyWhenDrawing) {
    auto clip = make(R"(<clip><picture key="red" x="2" y="1" alpha="0.5"/>
        <child name="big" x="4" y="0" scale="2"><picture key="red" x="2" y="1"/></child></clip>)");
    const auto image = paintClip(*clip, 12, 4);
    // Half of 255 is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(image.pixel(1, 0)[3], 128, 1);
    // The child's doubled picture covers x 4 to 12 and y 0 to 4, so (8, 2) lies inside it. Pixel
    // (3, 3) is below the half-transparent picture and left of the child, so it stays empty.
    EXPECT_EQ(image.pixel(8, 2)[3], 255);
    EXPECT_EQ(image.pixel(3, 3)[3], 0);
}

TEST_F(ClipTest, AnAreaShowsPixelForPixelWhatTheWholePictureShowsThere) {
    auto clip = make(R"(<clip><picture key="red" x="2.3" y="1.6" alpha="0.7"/>
        <child name="big" x="5.2" y="2" scale="1.7"><picture key="red" x="1" y="0.4"/></child></clip>)");
    // The fractional scales and offsets put the edges between pixels. A painter that rounded
    // positions relative to the area, and not to the whole picture, would then give different
    // values.
    const Placement placement{1.3, 0.9, 0.25, -0.4};
    const auto whole = paintClip(*clip, 14, 6, placement);
    // In order: the whole picture, a part inside it, one flush with its bottom-right corner, one
    // running past that corner, one starting at negative coordinates, and an empty one.
    for (const platform::gpu::Rect area : {platform::gpu::Rect{0, 0, 14, 6},
                                           {3, 1, 5, 4},
                                           {9, 2, 5, 4},
                                           {12, 4, 4, 4},
                                           {-2, -1, 4, 3},
                                           {6, 3, 0, 0}}) {
        const auto part = paintClipArea(*clip, area, placement);
        ASSERT_EQ(part.width, area.width);
        ASSERT_EQ(part.height, area.height);
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x) {
                const int wx = area.x + x, wy = area.y + y;
                // Pixels of the area that lie outside the whole picture must be zero in all four
                // channels.
                const bool inside = wx >= 0 && wy >= 0 && wx < whole.width && wy < whole.height;
                for (int c = 0; c < 4; ++c)
                    EXPECT_EQ(part.pixel(x, y)[c], inside ? whole.pixel(wx, wy)[c] : 0)
                        << "area at " << area.x << "," << area.y << ", pixel " << wx << "," << wy;
            }
    }
}

class ClipTextTest : public utils::testing::AssetManagerTest {};

TEST_F(ClipTextTest, AlignedTextSitsInsideItsFieldWidth) {
    assets->addFontData("F", utils::testing::embedded("data/fonts/ComicNeue-BoldItalic.otf"));
    struct Case {
        const char* align;
        double expectedLeft;  // as a share of the room left in the field
    };
    for (const Case& c : {Case{"left", 0}, Case{"center", 0.5}, Case{"right", 1}}) {
        assets->clips().define(
            "t", std::string(R"(<clip><text name="caption" font="F" size="20" width="200" align=")") +
                     c.align + R"(">Hi</text></clip>)");
        auto clip = assets->getAsset("t");
        const auto b = clip->bounds();
        ASSERT_GT(b.width, 0);
        // The bounds cover the text and not the 200-wide field. The room left over is 200 -
        // b.width, of which left puts none before the text, center half and right all.
        EXPECT_DOUBLE_EQ(b.x, (200 - b.width) * c.expectedLeft) << c.align;
        const double narrow = b.width;
        clip->textField("caption")->text = "Hello there";
        // The text is changed on the live clip, and the bounds are measured again from the new
        // text.
        EXPECT_GT(clip->bounds().width, narrow);
        clip->textField("caption")->visible = false;
        EXPECT_DOUBLE_EQ(clip->bounds().width, 0);
    }
}

TEST_F(ClipTextTest, TheSplashBarIsResizedThroughItsBar) {
    utils::testing::registerAtlas(*assets, "ui");
    auto splash = assets->getAsset("splash_screen");
    Clip* bar = splash->child("bar");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->child("status"));
    BrenBar progress(*bar, "status");
    EXPECT_TRUE(progress.horizontal());
    const double full = bar->child("status")->width;
    EXPECT_DOUBLE_EQ(full, 396);

    // Taken before the bar is resized, so both paintings use the same size and position and can be
    // compared pixel by pixel.
    const auto barBounds = bar->bounds();
    const auto painted = [&] {
        // The two extra pixels and the shift by one leave a margin of one pixel on each side.
        return paintClip(*bar, int(barBounds.width) + 2, int(barBounds.height) + 2,
                         {1, 1, -barBounds.x + 1, -barBounds.y + 1});
    };
    const auto before = painted();
    progress.setValue(1, 4);
    // A quarter of the full 396.
    EXPECT_DOUBLE_EQ(bar->child("status")->width, 99);
    EXPECT_DOUBLE_EQ(bar->child("status")->scaleX(), 0.25);
    const auto quarter = painted();
    // Through the middle row: the fill's left end stays, its right part is gone.
    const int row = int(barBounds.height / 2) + 1;
    // The bar's origin is painted at -barBounds.x + 1. The full fill reaches 198, half of 396, to
    // either side of it, and the quarter covers only -198 to -99. The left sample, at -178, is
    // therefore filled in both paintings, and the right one, at +150, only in the first.
    const int left = int(-barBounds.x) + 1 - 198 + 20, right = int(-barBounds.x) + 1 + 150;
    EXPECT_EQ(std::vector<std::uint8_t>(before.pixel(left, row).begin(), before.pixel(left, row).end()),
              std::vector<std::uint8_t>(quarter.pixel(left, row).begin(), quarter.pixel(left, row).end()));
    EXPECT_NE(std::vector<std::uint8_t>(before.pixel(right, row).begin(), before.pixel(right, row).end()),
              std::vector<std::uint8_t>(quarter.pixel(right, row).begin(), quarter.pixel(right, row).end()));
    // Hiding sets the width to zero. Showing brings back the full width and not the quarter set
    // before.
    progress.hide();
    EXPECT_DOUBLE_EQ(bar->child("status")->width, 0);
    progress.show();
    EXPECT_DOUBLE_EQ(bar->child("status")->width, full);
}

}  // namespace
}  // namespace brenvale::utils::clips
