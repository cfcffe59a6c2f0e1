/*
 * Lays out and draws texts through DynamicTextSystem, then checks both the layout numbers and the
 * pixels of the finished frame. text builds an entity from a hidden sprite and a DynamicText, and
 * adding it to the engine files it with the system, which lays it out at once. Later changes
 * through setText travel over the handler's textChangedSignal and replace its renderData. Nothing
 * reaches the screen until frame runs, after which whiteBox finds the letters in the shot.
 */
#include "brenvale/systems/DynamicTextSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "SpriteRendererTestScene.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/clips/Clip.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"

namespace render_test {
namespace {

using brenvale::components::DynamicText;
using brenvale::objects::TextHandler;
using brenvale::systems::DynamicTextSystem;
using brenvale::utils::AssetManager;

// Registration and every handler must use the same key, since a text whose font is not registered
// draws nothing.
constexpr const char* kFont = "TAVERLIN_SANDOME";

// The smallest rectangle holding every pixel of the white text, inclusive.
struct Box {
    int left, top, right, bottom;
};

class DynamicTextTest : public RenderScene {
protected:
    // The asset manager must exist before the font is added to it. A failed assertion returns from
    // this method only, and keeps the empty optional from being dereferenced.
    void configure() override {
        platform::host::EmbeddedFiles::install(embeddedGameFiles());
        BrenApp::assetManager = std::make_shared<AssetManager>();
        const auto font = platform::host::EmbeddedFiles::find("data/fonts/ComicNeue-BoldItalic.otf");
        ASSERT_TRUE(font.has_value());
        BrenApp::assetManager->addFontData(kFont, *font);
    }
    void SetUp() override {
        RenderScene::SetUp();
        texts = std::make_shared<DynamicTextSystem>();
        // Added before any test makes a text, so each entity is filed at the moment it enters the
        // engine.
        engine().addSystem(texts, brenvale::systems::SystemPriorities::animate);
    }
    void TearDown() override {
        RenderScene::TearDown();
        texts.reset();
    }

    // A white bold italic text at (x, y), drawn with a sprite of its own that never shows.
    EntityPtr text(const std::string& value, double x, double y, const std::string& align = "left",
                   int size = 30, bool add = true) {
        // The text component has to be on the entity before it is added, so that the system finds
        // it complete. Passing false for add leaves that step to the caller, who can change the
        // handler first.
        const auto e = sprite("text", Cell::RedGreen, x, y, 1, false);
        auto t = std::make_shared<DynamicText>();
        TextHandler& h = *t->textHandler;
        h.font = kFont;
        h.color = 0xFFFFFF;
        h.size = size;
        h.bold = h.italic = true;
        h.align = align;
        h.text = value;
        e->add(t);
        if (add) engine().addEntity(e);
        return e;
    }
    static TextHandler& handlerOf(const EntityPtr& e) { return *e->get<DynamicText>()->textHandler; }
    // Valid only once the text is filed, as there is no renderData before. The reference points
    // into the current object, which setText replaces, so tests that span a change hold the shared
    // pointer instead.
    static const brenvale::objects::RenderData& drawableOf(const EntityPtr& e) {
        return *handlerOf(e).renderData;
    }

    // Gives nothing when there is no shot or no white pixel, which is how the tests recognise a
    // text that was not drawn.
    std::optional<Box> whiteBox() const {
        std::optional<Box> box;
        if (!shot) return box;
        for (int y = 0; y < shot->height; ++y)
            for (int x = 0; x < shot->width; ++x) {
                const auto p = shot->pixel(x, y);
                // All three channels must reach 200, so red or green areas and the dim edges of
                // smoothed letters are not counted.
                if (p[0] < 200 || p[1] < 200 || p[2] < 200) continue;
                // The first white pixel seeds the box and later ones stretch it. White at (9, 6)
                // and then (5, 7) gives left 5, top 6, right 9, bottom 7.
                if (!box) box = Box{x, y, x, y};
                box->left = std::min(box->left, x), box->right = std::max(box->right, x);
                box->top = std::min(box->top, y), box->bottom = std::max(box->bottom, y);
            }
        return box;
    }

    std::shared_ptr<DynamicTextSystem> texts;
};

// No frame is drawn here, so everything checked must already be done by adding the entity.
// forceDraw together with visible being false lets the hidden sprite still take part in drawing.
TEST_F(DynamicTextTest, FilingHidesAndForcesTheSpriteAndLaysTheTextOutAtOnce) {
    const auto e = text("SCORE", 100, 100);
    const auto& s = *e->get<SpriteRenderer>();
    EXPECT_TRUE(s.forceDraw);
    EXPECT_FALSE(s.visible);
    ASSERT_TRUE(handlerOf(e).renderData);
    ASSERT_TRUE(handlerOf(e).textChangedSignal);
    EXPECT_EQ(drawableOf(e).asset, "");
    EXPECT_GT(drawableOf(e).rect.width, 40);
    EXPECT_TRUE(drawableOf(e).texture);
    ASSERT_NE(handlerOf(e).textField(), nullptr);
    EXPECT_EQ(handlerOf(e).textField()->text, "SCORE");
}

TEST_F(DynamicTextTest, TheGamesFontKeyIsTheFilesOwnBoldItalicFace) {
    // A style made up by the font library would come out wider than the file's own face.
    auto& fonts = BrenApp::assetManager->fonts();
    platform::text::TextStyle plain;
    plain.font = kFont;
    plain.size = 25;
    platform::text::TextStyle boldItalic = plain;
    boldItalic.bold = boldItalic.italic = true;
    // Equal measurements for both styles show that asking for bold italic adds nothing to a face
    // that already is.
    EXPECT_EQ(platform::text::measureText(fonts, "RESET PROGRESS?", boldItalic),
              platform::text::measureText(fonts, "RESET PROGRESS?", plain));
}

TEST_F(DynamicTextTest, LineBreaksAndHtmlBackslashN) {
    const auto one = text("AB", 100, 100);
    const auto broken = text("A\nB", 100, 200);
    const auto html = text("A\\nB", 100, 300);
    handlerOf(html).html = true;
    // The flag was changed after filing, and setting it announces nothing, so the layout has to be
    // redone by hand.
    DynamicTextSystem::updateText(html->get<DynamicText>()->textHandler);
    const auto literal = text("A\\nB", 100, 400);

    const double lineHeight = drawableOf(one).rect.height;
    // The factor leaves room for line spacing: with a line of 40, two lines must come out above
    // 72.
    EXPECT_GT(drawableOf(broken).rect.height, 1.8 * lineHeight);
    EXPECT_LT(drawableOf(broken).rect.width, drawableOf(one).rect.width);
    EXPECT_EQ(drawableOf(html).rect.height, drawableOf(broken).rect.height);
    EXPECT_EQ(drawableOf(html).rect.width, drawableOf(broken).rect.width);
    // Without html the two characters show as they are, on one line.
    EXPECT_EQ(drawableOf(literal).rect.height, lineHeight);
    // Four characters are shown, the backslash and the n among them, against two.
    EXPECT_GT(drawableOf(literal).rect.width, drawableOf(one).rect.width);
}

// The lift of 15 is half the default size of 30 and applies only to the three known alignments. An
// empty or unknown one leaves the box at the sprite's position.
TEST_F(DynamicTextTest, AlignmentPlacesTheBoxAndLiftsItByHalfTheSize) {
    struct Case {
        const char* align;
        double dx;  // of the box's left edge from x, in box widths
        double dy;  // of the box's top from y
    };
    const Case cases[] = {
        {"left", 0, -15}, {"right", -1, -15}, {"center", -0.5, -15}, {"", 0, 0}, {"middle", 0, 0}};
    for (const Case& c : cases) {
        const auto e = text("COINS 120", 400, 250, c.align);
        const auto& d = drawableOf(e);
        EXPECT_DOUBLE_EQ(d.offset.x, c.dx * d.rect.width) << c.align;
        EXPECT_DOUBLE_EQ(d.offset.y, c.dy) << c.align;

        frame();
        const auto box = whiteBox();
        ASSERT_TRUE(box) << c.align;
        // For a width of 120, "right" starts the box at 400 - 120 = 280 and "center" at 340. The
        // checks below allow one pixel for rounding.
        const double left = 400 + c.dx * d.rect.width, top = 250 + c.dy;
        EXPECT_GE(box->left, left - 1) << c.align;
        EXPECT_LE(box->right, left + d.rect.width + 1) << c.align;
        EXPECT_GE(box->top, top - 1) << c.align;
        EXPECT_LE(box->bottom, top + d.rect.height + 1) << c.align;
        // The letters fill most of the box's width.
        EXPECT_GT(box->right - box->left, 0.7 * d.rect.width) << c.align;
        // Without this the next round's white box would also include this text.
        engine().removeEntity(e);
    }
}

TEST_F(DynamicTextTest, AssigningTheTextRedrawsItAndAnEmptyTextHidesIt) {
    const auto e = text("1", 100, 100);
    auto& t = *e->get<DynamicText>();
    // Held as a shared pointer so that the old data outlives its replacement and can be checked
    // for having given up its texture.
    const auto first = handlerOf(e).renderData;
    frame();
    const auto small = whiteBox();
    ASSERT_TRUE(small);

    t.setText("12345");
    EXPECT_EQ(t.text(), "12345");
    const auto second = handlerOf(e).renderData;
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->texture);  // each text holds one texture at a time
    EXPECT_GT(second->rect.width, first->rect.width);
    frame();
    const auto large = whiteBox();
    ASSERT_TRUE(large);
    EXPECT_GT(large->right, small->right + 20);

    t.setText("");
    // An empty text is not laid out: the old render data stays, and the text is simply not drawn.
    EXPECT_EQ(handlerOf(e).renderData, second);
    frame();
    EXPECT_FALSE(whiteBox());

    t.setText("7");
    frame();
    EXPECT_TRUE(whiteBox());
}

// The text borrows its sprite for drawing. Alpha carries over to the letters, while the sprite's
// hidden state and its drawable must be unchanged once the frame is done.
TEST_F(DynamicTextTest, TheSpritesAlphaFadesTheTextButItsVisibilityDoesNot) {
    const auto e = text("HELLO", 100, 100);
    auto& s = *e->get<SpriteRenderer>();
    s.visible = false;
    frame();
    EXPECT_TRUE(whiteBox());
    EXPECT_FALSE(s.visible);
    EXPECT_EQ(s.drawable->asset, "cell0");  // its own drawable back

    s.alpha = 0;
    frame();
    EXPECT_FALSE(whiteBox());
}

TEST_F(DynamicTextTest, AFontThatIsNotRegisteredDrawsNothing) {
    const auto e = text("HELLO", 100, 100, "left", 30, false);
    // Changed before the entity is added, so the first layout already meets the unknown key.
    handlerOf(e).font = "NO_SUCH_FONT";
    engine().addEntity(e);
    EXPECT_TRUE(handlerOf(e).renderData);
    frame();
    EXPECT_FALSE(whiteBox());
}

TEST_F(DynamicTextTest, ATextWithoutEditorPropertiesIsLaidOutButNeverDrawn) {
    const auto e = text("HELLO", 100, 100, "left", 30, false);
    // Filing does not depend on this component but drawing does, so render data appears while the
    // screen stays empty.
    e->remove<EditorProperties>();
    engine().addEntity(e);
    EXPECT_TRUE(handlerOf(e).renderData);
    frame();
    EXPECT_FALSE(whiteBox());
}

TEST_F(DynamicTextTest, ATextAssignedBeforeFilingIsShownOnceAdded) {
    const auto e = text("", 100, 100, "left", 30, false);
    e->get<DynamicText>()->setText("LATER");
    EXPECT_EQ(handlerOf(e).text, "LATER");
    // Before filing nobody listens, so setText only stores the string. Adding the entity then lays
    // out what was stored.
    EXPECT_FALSE(handlerOf(e).renderData);
    engine().addEntity(e);
    ASSERT_TRUE(handlerOf(e).renderData);
    frame();
    EXPECT_TRUE(whiteBox());
}

TEST_F(DynamicTextTest, UnfilingStopsListeningAndLeavesTheSpriteHidden) {
    const auto e = text("HELLO", 100, 100);
    // Kept because filing again makes a new signal. A listener on this old one would hear nothing
    // from then on.
    const auto signal = handlerOf(e).textChangedSignal;
    engine().removeEntity(e);
    const auto& s = *e->get<SpriteRenderer>();
    EXPECT_TRUE(s.forceDraw);
    EXPECT_FALSE(s.visible);
    EXPECT_EQ(signal->numListeners(), 0u);

    const auto drawn = handlerOf(e).renderData;
    // The string changes but the render data must not, which shows that the system has let go of
    // the text.
    e->get<DynamicText>()->setText("GONE");
    EXPECT_EQ(handlerOf(e).renderData, drawn);

    // Filed again: a new signal, and the stored text is laid out.
    engine().addEntity(e);
    EXPECT_NE(handlerOf(e).textChangedSignal, signal);
    EXPECT_NE(handlerOf(e).renderData, drawn);
}

TEST_F(DynamicTextTest, RemovingTheSystemUnfilesEveryText) {
    const auto e = text("HELLO", 100, 100);
    engine().removeSystem(texts);
    EXPECT_EQ(handlerOf(e).textChangedSignal->numListeners(), 0u);
    // The entity is still in the engine with its forced sprite, so it is this missing listener
    // that keeps the text off the screen.
    EXPECT_EQ(e->get<SpriteRenderer>()->renderSignal().numListeners(), 0u);
    frame();
    EXPECT_FALSE(whiteBox());
}

}  // namespace
}  // namespace render_test
