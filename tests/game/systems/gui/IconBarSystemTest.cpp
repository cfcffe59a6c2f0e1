#include "game/systems/gui/IconBarSystem.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "brenvale/systems/SystemPriorities.h"
#include "game/components/gui/IconBar.h"
#include "game/systems/BarScene.h"

namespace bar_test {
namespace {

using brenvale::systems::SpriteRendererSystem;
using game::components::gui::IconBar;
using game::systems::gui::IconBarSystem;

class IconBarSystemTest : public BarScene {
protected:
    void SetUp() override {
        BarScene::SetUp();
        engine().addSystem(std::make_shared<IconBarSystem>(), brenvale::systems::SystemPriorities::animate);
    }

    // A bar at (100, 100) whose sprite shows its "off" picture, drawn through its render signal.
    EntityPtr bar(int maxValue, int curValue, const std::string& align = "", double interval = 0) {
        auto e = spriteOf("bar", drawable("bar#off#0"), 100, 100, 2, false);
        e->get<SpriteRenderer>()->forceDraw = true;
        auto icons = std::make_shared<IconBar>();
        icons->maxValue = maxValue;
        icons->curValue = curValue;
        icons->align->value = align;
        icons->interval = interval;
        e->add(icons);
        engine().addEntity(e);
        return e;
    }

    // The colour at the middle row of the bar for each x.
    void expectRow(const std::vector<std::pair<int, Rgba>>& row, const std::string& what) {
        for (const auto& [x, colour] : row) EXPECT_TRUE(near(pixel(x, 108), colour)) << what << " at x " << x;
    }
};

TEST_F(IconBarSystemTest, IconsAreLaidOutOnThenOffAlignedAndOverlapped) {
    struct Case {
        const char* what;
        int maxValue, curValue;
        const char* align;
        double interval, scaleX;
        std::vector<std::pair<int, Rgba>> row;
    };
    const Case cases[] = {
        {"left",
         3,
         2,
         "left",
         0,
         1,
         {{96, background}, {104, red}, {120, red}, {136, blue}, {152, background}}},
        {"overlapping", 3, 1, "", 4, 1, {{104, red}, {118, blue}, {134, blue}, {142, background}}},
        {"right",
         3,
         2,
         "right",
         0,
         1,
         {{64, background}, {72, red}, {88, red}, {104, blue}, {120, background}}},
        {"center",
         3,
         2,
         "center",
         0,
         1,
         {{80, background}, {88, red}, {104, red}, {120, blue}, {136, background}}},
        {"unknown word", 2, 1, "middle", 0, 1, {{96, background}, {104, red}, {120, blue}}},
        {"all on", 3, 7, "", 0, 1, {{104, red}, {120, red}, {136, red}}},
        {"locked", 2, -1, "", 0, 1, {{104, blue}, {120, blue}}},
        // Spacing follows the scale; each icon is twice as wide.
        {"doubled", 2, 1, "", 0, 2, {{104, red}, {126, red}, {140, blue}, {160, blue}, {168, background}}},
        {"right and doubled: the shift stays unscaled",
         2,
         2,
         "right",
         0,
         2,
         {{82, background}, {90, red}, {140, red}, {150, background}}},
        {"none", 0, 0, "", 0, 1, {{104, background}}},
    };
    for (const auto& c : cases) {
        const auto e = bar(c.maxValue, c.curValue, c.align, c.interval);
        e->get<Transform>()->scale_x = c.scaleX;
        frame();
        expectRow(c.row, c.what);
        EXPECT_DOUBLE_EQ(e->get<Transform>()->x, 100) << c.what;
        EXPECT_FALSE(e->get<SpriteRenderer>()->visible) << c.what;
        engine().removeEntity(e);
    }
}

TEST_F(IconBarSystemTest, AHugeBarDrawsOnlyTheIconsTheScreenShows) {
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int curValue;
        const char* align;
        double interval;
        int mostDraws;
        std::vector<std::pair<int, Rgba>> row;
    };
    const Case cases[] = {
        // The row runs off the right edge: the 44 icons from x 100 to the edge show.
        {"left", 2, "left", 0, 44, {{96, background}, {104, red}, {120, red}, {136, blue}, {790, blue}}},
        // Two billion icons end at x 116: the last three off, the ones before on.
        {"right",
         kMost - 3,
         "right",
         0,
         9,
         {{40, red}, {56, red}, {72, blue}, {104, blue}, {120, background}}},
        // Every icon on the one before: only the top one of each picture is drawn.
        {"piled", 5, "", 16, 2, {{104, blue}, {120, background}}},
        // Half a pixel apart: one icon a pixel.
        {"dense", 0, "", 15.5, 820, {{96, background}, {104, blue}, {700, blue}}},
    };
    for (const auto& c : cases) {
        const auto e = bar(kMost, c.curValue, c.align, c.interval);
        frame();
        expectRow(c.row, c.what);
        EXPECT_LE(SpriteRendererSystem::drawCalls, c.mostDraws) << c.what;
        EXPECT_EQ(e->get<SpriteRenderer>()->drawable, drawable("bar#off#0")) << c.what;
        engine().removeEntity(e);
    }
}

TEST_F(IconBarSystemTest, ABarWithoutIconPicturesDrawsNothing) {
    const auto e = bar(std::numeric_limits<int>::max(), 3);
    e->get<SpriteRenderer>()->drawable = drawable("plate#idle#0");
    engine().removeEntity(e);
    engine().addEntity(e);  // takes its asset anew: "plate" has no "on" or "off" frames
    frame();
    EXPECT_EQ(SpriteRendererSystem::drawCalls, 0);
    EXPECT_TRUE(near(pixel(104, 108), background));
}

TEST_F(IconBarSystemTest, TheSpriteHoldsTheIconDrawnLast) {
    const auto e = bar(2, 1);
    frame();
    EXPECT_EQ(e->get<IconBar>()->asset, "bar");
    EXPECT_EQ(e->get<SpriteRenderer>()->drawable, drawable("bar#off#0"));
    e->get<IconBar>()->curValue = 2;
    frame();
    EXPECT_EQ(e->get<SpriteRenderer>()->drawable, drawable("bar#on#0"));
}

TEST_F(IconBarSystemTest, IconsCoverWhatTheLayerDrewBeforeThem) {
    // Same atlas, same layer, filed first: its quad is still waiting in the batch at the bar's turn.
    spriteOf("plate", drawable("plate#idle#0"), 92, 92, 2);
    bar(1, 1);
    frame();
    EXPECT_TRUE(near(pixel(104, 104), red));
    EXPECT_TRUE(near(pixel(96, 96), green));
}

}  // namespace
}  // namespace bar_test
