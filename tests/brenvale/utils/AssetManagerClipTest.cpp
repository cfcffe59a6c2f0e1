/*
 * Tests how vector clips become textures: a clip document is defined, its frames are painted, and
 * the resulting drawables and animation controllers are looked up by key. ClipRasterTest works on
 * a small made-up sheet where sizes, padding, sharing and release can be worked out by hand.
 * GameClips checks the game's own clip documents against the real sheets, which are loaded once
 * for the whole suite. Frame keys have the form name#label#index, with the index counted from 0
 * within the label.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "AssetManagerTestFixture.h"
#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipLibrary.h"
#include "brenvale/utils/clips/ClipPainter.h"
#include "platform/gpu/Texture.h"

namespace brenvale::utils::testing {
namespace {

// A 128 × 64 sheet: "dot" a 4 × 4 square, "wide" a 99 × 36 block, both with their origin at
// their top-left corner (the untrimmed frame twice as large).
class ClipRasterTest : public AssetManagerTest {
protected:
    void SetUp() override {
        AssetManagerTest::SetUp();
        // The dot sits 4 px into an 8 × 8 frame, so the frame's middle falls on the dot's top-left
        // corner; the wide block does the same at 99 and 36 in 198 × 72.
        assets->makeCustomDataFromSpritesheet(
            opaquePng(128, 64),
            "<a><e n=\"dot/plain\" x=\"0\" y=\"0\" w=\"4\" h=\"4\" oX=\"4\" oY=\"4\" oW=\"8\" oH=\"8\"/>"
            "<e n=\"wide/plain\" x=\"0\" y=\"8\" w=\"99\" h=\"36\" oX=\"99\" oY=\"36\" oW=\"198\" "
            "oH=\"72\"/></a>");
    }

    std::shared_ptr<clips::Clip> define(const std::string& name, const std::string& document) {
        assets->clips().define(name, document);
        return assets->getAsset(name);
    }
};

TEST_F(ClipRasterTest, LabelsOwnTheFramesUpToTheNextLabel) {
    // Label a owns timeline frames 1 to 4 and b owns 5 to 8. Within a label the count starts at 0,
    // so each has lastFrame 3 and four drawables, and b#4 does not exist.
    auto clip = define("walker", R"(<clip frames="8">
        <label name="a" frame="1"/><label name="b" frame="5"/>
        <picture key="dot" dx="1"/></clip>)");
    assets->makeCustomDataFromMC(*clip, "walker");
    const auto controller = assets->findAnimController("walker");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->labelsLDS, (std::vector<std::string>{"a", "b"}));
    for (const char* label : {"a", "b"}) {
        ASSERT_TRUE(controller->label(label));
        EXPECT_EQ(controller->label(label)->lastFrame, 3);
        EXPECT_EQ(controller->label(label)->drawables.size(), 4u);
    }
    EXPECT_TRUE(assets->findRenderData("walker#b#3"));
    EXPECT_FALSE(assets->findRenderData("walker#b#4"));
    // The bare name is the same drawable as the clip's very first frame.
    EXPECT_EQ(assets->findRenderData("walker"), assets->findRenderData("walker#a#0"));
    // The dot moves one pixel a frame: label b's first frame is the timeline's fifth.
    EXPECT_DOUBLE_EQ(assets->findRenderData("walker#b#0")->offset.x, std::floor(4 - 0.5));
    EXPECT_EQ(assets->findRenderData("walker#a#1")->asset, "walker");
}

TEST_F(ClipRasterTest, AClipWithoutLabelsGetsAControllerWithoutLabels) {
    auto clip = define("still", R"(<clip frames="2"><picture key="dot"/></clip>)");
    assets->makeCustomDataFromMC(*clip, "still");
    // With no label the middle part of the key is empty, which leaves two # signs in a row.
    EXPECT_TRUE(assets->findRenderData("still##1"));
    EXPECT_TRUE(assets->findAnimController("still")->labels.empty());
}

TEST_F(ClipRasterTest, PaintedClipsShareOneDecodedSheetUntilItIsReleased) {
    auto first = define("first", R"(<clip><picture key="dot"/></clip>)");
    auto second = define("second", R"(<clip><picture key="wide"/></clip>)");
    assets->makeCustomDataFromMC(*first, "first");
    ASSERT_EQ(assets->sheetHold().size(), 1u);
    // A weak pointer, since a shared one would itself keep the image alive and the expiry check
    // below could never pass.
    const std::weak_ptr<const platform::gpu::Image> decoded = assets->sheetHold().front();
    assets->makeCustomDataFromMC(*second, "second");
    EXPECT_EQ(assets->sheetHold().size(), 1u);
    // Both pictures come from the same sheet, so the second clip must reuse the very image decoded
    // for the first.
    EXPECT_EQ(assets->sheetHold().front(), decoded.lock());
    assets->releaseSheets();
    EXPECT_TRUE(decoded.expired());
    // A drawn clip keeps its texture only.
    EXPECT_FALSE(assets->findRenderData("first")->data);
}

TEST_F(ClipRasterTest, IdenticalFramesShareOneTexture) {
    auto clip = define("blink", R"(<clip frames="3"><label name="on" frame="1"/>
        <picture key="dot" on="1-2"/><picture key="wide" on="3"/></clip>)");
    assets->makeCustomDataFromMC(*clip, "blink");
    const auto f0 = assets->findRenderData("blink#on#0"), f1 = assets->findRenderData("blink#on#1"),
               f2 = assets->findRenderData("blink#on#2");
    ASSERT_TRUE(f0 && f1 && f2);
    // Sharing goes as far as the texture: each frame keeps a drawable of its own.
    EXPECT_NE(f0, f1);
    EXPECT_EQ(f1->texture, f0->texture);
    EXPECT_NE(f2->texture, f0->texture);

    // The two frames are as alike as those of blink, yet under this name each gets its own
    // texture.
    auto again = define("particles", R"(<clip frames="2"><picture key="dot"/></clip>)");
    assets->makeCustomDataFromMC(*again, "particles");
    EXPECT_NE(assets->findRenderData("particles##0")->texture,
              assets->findRenderData("particles##1")->texture)
        << "particle frames are never shared";
}

TEST_F(ClipRasterTest, AFrameOf100By37GetsA128SquareTexture) {
    auto clip = define("block", R"(<clip><picture key="wide" x="10" y="10"/></clip>)");
    assets->makeCustomDataFromMC(*clip, "block");
    const auto d = assets->findRenderData("block");
    ASSERT_TRUE(d);
    // The 99 × 36 block gains one pixel of padding on each axis, half a pixel a side, so its left
    // edge is floor(10 − 0.5) = 9.
    EXPECT_DOUBLE_EQ(d->rect.width, 100);
    EXPECT_DOUBLE_EQ(d->rect.height, 37);
    EXPECT_DOUBLE_EQ(d->offset.x, 9);
    // 100 rounds up to 128, the next power of two. 37 would fit in 64, but the texture is square,
    // so the larger side decides both.
    EXPECT_EQ(d->texture->textureWidth(), 128);
    EXPECT_EQ(d->texture->textureHeight(), 128);
    // Texture size over frame size: 128 / 100 across and 128 / 37 down.
    EXPECT_FLOAT_EQ(d->fragConsts[0], 1.28f);
    EXPECT_FLOAT_EQ(d->fragConsts[1], 128.0f / 37);
    // Three floats a corner, centred on the frame's middle: half of 100 is 50 and half of 37 is
    // 18.5. The texture coordinates below follow the same corner order and run the full 0 to 1.
    const std::array<float, 12> corners{-50, 18.5, 0, -50, -18.5, 0, 50, -18.5, 0, 50, 18.5, 0};
    EXPECT_EQ(d->verteces, corners);
    EXPECT_EQ(d->uvs, (std::array<float, 12>{0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1}));
}

TEST_F(ClipRasterTest, FiltersWidenThePad) {
    assets->addFontData("F", embedded("data/fonts/ComicNeue-BoldItalic.otf"));
    // The element is left open so that each case can add its glow attribute before the closing
    // mark.
    const std::string text = R"(<text name="t" font="F" size="20" text="Hi")";
    struct Case {
        std::string glow;
        double pad;
    };
    for (const Case& c : {Case{"", 1}, Case{R"( glow="0x486877")", 10}}) {
        auto clip = define("label", "<clip>" + text + c.glow + "/></clip>");
        const auto bounds = clip->bounds();
        // Forced, because both cases draw under the key "label" and the second would otherwise be
        // handed the first one's drawable.
        assets->makeCustomDataFromMC(*clip, "label", true);
        EXPECT_DOUBLE_EQ(assets->findRenderData("label")->rect.width, std::ceil(bounds.width + c.pad))
            << c.glow;

        auto textClip = define("label", "<clip>" + text + c.glow + "/></clip>");
        const auto drawable = assets->makeCustomDataFromTextField(*textClip);
        // A text drawable has no padding of its own, so plain text adds 0 where the clip adds 1,
        // and the glow adds 5 where the clip takes 10.
        EXPECT_DOUBLE_EQ(drawable->rect.width, std::ceil(bounds.width + (c.pad == 1 ? 0 : 5))) << c.glow;
    }
}

TEST_F(ClipRasterTest, ADrawnKeyIsKeptUnlessForced) {
    auto clip = define("once", R"(<clip><picture key="dot"/></clip>)");
    assets->makeCustomDataFromMC(*clip, "once");
    const auto first = assets->findRenderData("once");
    // Drawing the same key again without force does nothing: the drawable found afterwards is
    // still the first.
    assets->makeCustomDataFromMC(*clip, "once");
    EXPECT_EQ(assets->findRenderData("once"), first);
    assets->makeCustomDataFromMC(*clip, "once", true);
    EXPECT_NE(assets->findRenderData("once"), first);
    EXPECT_TRUE(assets->findRenderData("once")->texture);
    // Whoever still holds the old drawable is left with one that has no texture, so it must be
    // looked up again after a forced draw.
    EXPECT_FALSE(first->texture) << "the old drawable gives up its texture";
}

TEST_F(ClipRasterTest, ATextDrawableIsStoredNowhereAndReleasesThePreviousOne) {
    assets->addFontData("F", embedded("data/fonts/ComicNeue-BoldItalic.otf"));
    auto clip = assets->clips().create();
    // A reference into the clip, so the later change of text reaches the next drawing without
    // adding a new field.
    auto& field = clip->addTextField("text");
    field.style.font = "F";
    field.style.size = 20;
    field.text = "Score";
    field.x = 3.5;
    const auto first = assets->makeCustomDataFromTextField(*clip);
    EXPECT_EQ(first->asset, "");
    // 3.5 is rounded down to a whole pixel.
    EXPECT_DOUBLE_EQ(first->offset.x, 3);
    EXPECT_DOUBLE_EQ(first->rect.width, std::ceil(clip->bounds().width));
    EXPECT_FALSE(first->data) << "the image is given up once uploaded";
    EXPECT_TRUE(first->texture);

    field.text = "Score 100";
    // Passing the earlier drawable hands it over for release: its texture goes and its corners are
    // zeroed.
    const auto second = assets->makeCustomDataFromTextField(*clip, first);
    EXPECT_GT(second->rect.width, first->rect.width);
    EXPECT_FALSE(first->texture);
    EXPECT_EQ(first->verteces, (std::array<float, 12>{}));
}

// The game's clip documents over the sheets they draw from.
class GameClips : public ::testing::Test {
protected:
    // Drawing the sheets once for the suite keeps it quick; the window lives as long as they do.
    static void SetUpTestSuite() {
        // The host comes first, as the textures made while loading need its window, and the
        // atlases and the font are in place before a test paints a clip.
        host = support::headlessHost();
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        shared = std::make_unique<AssetManager>();
        shared->init({}, {});
        for (const char* sheet : {"ui", "misc1", "misc2"}) registerAtlas(*shared, sheet);
        shared->addFontData("TAVERLIN_SANDOME", embedded("data/fonts/ComicNeue-BoldItalic.otf"));
    }
    static void TearDownTestSuite() {
        // The manager goes before the host, so its textures are freed while the window still
        // exists.
        shared.reset();
        host.reset();
    }

    // Static because a new fixture object is made for each test, while the loaded sheets have to
    // outlast them all.
    static std::unique_ptr<platform::host::Host> host;
    static std::unique_ptr<AssetManager> shared;
};

std::unique_ptr<platform::host::Host> GameClips::host;
std::unique_ptr<AssetManager> GameClips::shared;

TEST_F(GameClips, EveryPictureOfEveryClipDocumentIsADrawable) {
    for (const char* name : {"bg1", "butSound", "buttonMain", "splash_screen"}) {
        // The document is parsed here a second time, apart from the clip library, so that a
        // picture missing from the sheets is reported by its document and key.
        pugi::xml_document doc;
        const std::string text = embedded(clips::ClipLibrary::documentPath(name));
        ASSERT_TRUE(doc.load_string(text.c_str())) << name;
        for (const auto& picture : doc.select_nodes("//picture")) {
            const std::string key = picture.node().attribute("key").as_string();
            EXPECT_TRUE(shared->findRenderData(key)) << name << ": " << key;
        }
        EXPECT_NO_THROW(shared->getAsset(name)) << name;
    }
}

TEST_F(GameClips, TheTitleBackgroundLoopsOverItsLabelAndCoversTheStage) {
    // No test here draws bg1 itself; the frames looked up below are there once the controller has
    // been asked for.
    const auto controller = shared->getAnimControllers("bg1");
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->label("title"));
    // Sixteen frames, counted from 0.
    EXPECT_EQ(controller->label("title")->lastFrame, 15);
    const auto first = shared->findRenderData("bg1#title#0");
    // The picture starts at 0 and half a pixel of padding goes before it: floor(0 − 0.5) = −1. The
    // same padding makes 800 × 500 into 801 × 501.
    EXPECT_DOUBLE_EQ(first->offset.x, -1);
    EXPECT_DOUBLE_EQ(first->offset.y, -1);
    EXPECT_DOUBLE_EQ(first->rect.width, 801);
    EXPECT_DOUBLE_EQ(first->rect.height, 501);
    // The sparkles change every second frame; the frames between are shared.
    EXPECT_EQ(shared->findRenderData("bg1#title#1")->texture, first->texture);
    EXPECT_NE(shared->findRenderData("bg1#title#2")->texture, first->texture);
}

TEST_F(GameClips, TheSoundButtonShowsEachStateOnItsChildMc) {
    std::vector<std::vector<std::uint8_t>> faces;
    for (int state = 0; state < 3; ++state) {
        auto clip = shared->getAsset("butSound");
        ASSERT_TRUE(clip->child("mc"));
        EXPECT_EQ(clip->child("mc")->totalFrames(), 3);
        // gotoAndStop counts frames from 1, hence state + 1.
        clip->child("mc")->gotoAndStop(state + 1);
        faces.push_back(clips::paintClip(*clip, 80, 80).rgba);
    }
    // All three pairs are compared, since two differences alone would still allow the first and
    // last face to be equal.
    EXPECT_NE(faces[0], faces[1]);
    EXPECT_NE(faces[1], faces[2]);
    EXPECT_NE(faces[0], faces[2]);
}

TEST_F(GameClips, ALevelButtonTakesItsCaptionAndRating) {
    auto clip = shared->getAsset("buttonMain");
    auto* but = clip->child("but");
    ASSERT_TRUE(but);
    auto* caption = but->textField("caption");
    ASSERT_TRUE(caption);
    ASSERT_TRUE(clip->child("rating"));
    EXPECT_EQ(clip->child("rating")->totalFrames(), 5);
    caption->text = "12";
    // Set once, before both paintings, so that the caption is the one thing that differs between
    // them.
    clip->child("rating")->gotoAndStop(3);
    const auto twelve = clips::paintClip(*clip, 200, 120).rgba;
    caption->text = "7";
    EXPECT_NE(clips::paintClip(*clip, 200, 120).rgba, twelve);
}

}  // namespace
}  // namespace brenvale::utils::testing
