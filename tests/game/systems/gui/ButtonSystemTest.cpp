/*
 * Checks how a button's caption becomes the picture its sprite shows. A button enters the engine
 * with a sprite naming a clip; the system draws the caption into that clip, files the result in
 * the asset manager and puts it on the sprite. Later buttons with the same clip and caption share
 * that picture. After that the caption is read again when the button's changed signal is
 * dispatched or when the button re-enters the engine. Captions that cannot be drawn leave the
 * sprite as it was.
 */
#include "game/systems/gui/ButtonSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/AssetManagerTestFixture.h"
#include "brenvale/utils/clips/ClipLibrary.h"
#include "game/GameAssets.h"
#include "game/components/gui/Button.h"
#include "game/components/ui/Clickable.h"
#include "platform/ecs/Engine.h"
#include "support/RunState.h"

namespace game::systems::gui {
namespace {

using brenvale::BrenApp;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::objects::RenderData;
using components::gui::Button;
using platform::ecs::Entity;
using EntityPtr = std::shared_ptr<Entity>;

// A caption card: the text field "caption" inside the child "but", in the game's font.
constexpr const char* kCard = R"(<clip><child name="but">
    <text name="caption" font="TAVERLIN_SANDOME" size="20" color="0xFFFFFF">x</text></child></clip>)";

// Captions are drawn on the CPU; without a GL context the drawables carry no texture.
class ButtonSystemTest : public ::testing::Test {
protected:
    // Declared before the engine and the system, so it is set up before them and destroyed after
    // them.
    support::RunStateScope runState_;

    void SetUp() override {
        // Comes first because assets() dereferences it. A new manager for each test also keeps a
        // caption drawn by one test from being found by the next.
        BrenApp::assetManager = std::make_shared<brenvale::utils::AssetManager>();
        assets().addFontData(kGameFontKey,
                             brenvale::utils::testing::embedded("data/fonts/ComicNeue-BoldItalic.otf"));
        assets().clips().define("card", kCard);
        assets().clips().define("plain", R"(<clip><text name="caption">x</text></clip>)");
        engine.addSystem(system, brenvale::systems::SystemPriorities::update);
    }
    void TearDown() override {
        engine.removeAllSystems();
        engine.removeAllEntities();
    }

    static brenvale::utils::AssetManager& assets() { return *BrenApp::assetManager; }

    // A button whose sprite shows a drawable of the asset.
    EntityPtr button(const std::string& asset, const std::string& caption, bool add = true) {
        auto e = std::make_shared<Entity>(caption);
        e->add(std::make_shared<Transform>());
        auto sprite = std::make_shared<SpriteRenderer>();
        sprite->drawable = std::make_shared<RenderData>();
        sprite->drawable->asset = asset;
        e->add(sprite);
        e->add(std::make_shared<components::ui::Clickable>());
        auto b = std::make_shared<Button>();
        b->caption = caption;
        e->add(b);
        // Entering the engine makes the system draw the caption, so a test that needs the sprite's
        // own drawable passes add = false and adds the entity itself.
        if (add) engine.addEntity(e);
        return e;
    }
    static std::shared_ptr<RenderData> shown(const EntityPtr& e) {
        return e->get<SpriteRenderer>()->drawable;
    }

    platform::ecs::Engine engine;
    std::shared_ptr<ButtonSystem> system = std::make_shared<ButtonSystem>();
};

TEST_F(ButtonSystemTest, TheCaptionIsDrawnOncePerClipAndCaptionAndShared) {
    const auto play = button("card", "Play");
    // The key is the clip name followed by the caption: card and Play give cardPlay.
    ASSERT_NE(assets().findRenderData("cardPlay"), nullptr);
    EXPECT_EQ(shown(play), assets().findRenderData("cardPlay"));
    EXPECT_GT(shown(play)->rect.width, 0);
    // The sprite now shows the drawn caption in place of the clip's drawable, so the button has to
    // keep the clip name for later captions.
    EXPECT_EQ(play->get<Button>()->asset, "card");
    EXPECT_EQ(shown(button("card", "Play")), shown(play));
    EXPECT_NE(shown(button("card", "Shop")), shown(play));
}

TEST_F(ButtonSystemTest, UndrawableCaptionsLeaveTheDrawable) {
    struct Case {
        const char* what;
        const char* asset;
        const char* caption;
    };
    const Case cases[] = {
        {"an empty caption", "card", ""},
        {"an asset that is no library clip", "ui_button", "Play"},
        {"a clip without the child but", "plain", "Play"},
    };
    for (const auto& c : cases) {
        const auto e = button(c.asset, c.caption, false);
        // Taken before the entity enters the engine; read afterwards, it would already be whatever
        // the system had put there.
        const auto own = shown(e);
        engine.addEntity(e);
        EXPECT_EQ(shown(e), own) << c.what;
    }
}

TEST_F(ButtonSystemTest, ACaptionChangeShowsOnlyWhenSignalled) {
    const auto e = button("card", "Play");
    const auto before = shown(e);
    auto& b = *e->get<Button>();
    b.caption = "Again";
    // Writing the field alone does nothing; the system looks at the caption again on the dispatch
    // below.
    EXPECT_EQ(shown(e), before);
    b.changedSignal.dispatch(e);
    EXPECT_EQ(shown(e), assets().findRenderData("cardAgain"));
    b.caption = "Play";
    b.changedSignal.dispatch(e);
    EXPECT_EQ(shown(e), before) << "a pair drawn before is not drawn again";
}

TEST_F(ButtonSystemTest, AButtonBackFromItsPoolKeepsItsClipName) {
    const auto e = button("card", "Play");
    engine.removeEntity(e);
    e->get<Button>()->changedSignal.dispatch(e);  // no longer listened to: nothing
    e->get<Button>()->caption = "Shop";
    // Entering again draws the caption set in the meantime without any signal. With the kept name
    // card, the key becomes cardShop.
    engine.addEntity(e);
    EXPECT_EQ(e->get<Button>()->asset, "card");
    EXPECT_EQ(shown(e), assets().findRenderData("cardShop"));
}

}  // namespace
}  // namespace game::systems::gui
