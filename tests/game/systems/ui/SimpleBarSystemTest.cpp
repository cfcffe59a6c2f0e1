/*
 * Draws a bar entity in a test scene and reads pixels back to check how far the foreground covers
 * the background. Each test makes a bar with meter(), dispatches its updateSignal with a value and
 * a maximum, and calls frame() so that pixel() can sample the result.
 */
#include "game/systems/ui/SimpleBarSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "brenvale/systems/SystemPriorities.h"
#include "game/components/ui/SimpleBar.h"
#include "game/systems/BarScene.h"

namespace bar_test {
namespace {

using game::components::ui::SimpleBar;
using game::systems::ui::SimpleBarSystem;

class SimpleBarSystemTest : public BarScene {
protected:
    void SetUp() override {
        BarScene::SetUp();
        engine().addSystem(std::make_shared<SimpleBarSystem>(), brenvale::systems::SystemPriorities::update);
    }
    // A bar at (100, 100) over "meter": green background, white foreground.
    EntityPtr meter(bool alongY) {
        auto e = spriteOf("meter", drawable("meter#idle#0"), 100, 100, 2, false);
        auto bar = std::make_shared<SimpleBar>();
        bar->bAlignByY = alongY;
        e->add(bar);
        engine().addEntity(e);
        return e;
    }
};

TEST_F(SimpleBarSystemTest, TheForegroundIsStretchedByTheValueOverTheBackground) {
    struct Case {
        bool alongY;
        double value, maximum;
        std::array<int, 2> filled, empty;
    };
    // Both cases are half full, 50 of 100 and 2 of 4. The filled sample has the smaller coordinate
    // on the bar's axis, so the fill starts at that end.
    for (const Case c :
         {Case{false, 50, 100, {104, 108}, {112, 108}}, Case{true, 2, 4, {108, 103}, {108, 112}}}) {
        const auto e = meter(c.alongY);
        frame();
        EXPECT_TRUE(near(pixel(c.filled[0], c.filled[1]), green)) << "nothing is drawn over before an update";
        e->get<SimpleBar>()->updateSignal.dispatch(e, c.value, c.maximum);
        frame();
        EXPECT_TRUE(near(pixel(c.filled[0], c.filled[1]), white)) << c.alongY;
        EXPECT_TRUE(near(pixel(c.empty[0], c.empty[1]), green)) << c.alongY;
        // The stretch belongs to the foreground alone; the entity's own scale and drawable stay as
        // they were.
        EXPECT_DOUBLE_EQ(e->get<Transform>()->scale_x, 1);
        EXPECT_EQ(e->get<SpriteRenderer>()->drawable, drawable("meter#idle#0"));
        engine().removeEntity(e);
    }
}

TEST_F(SimpleBarSystemTest, AZeroMaximumDrawsNoForeground) {
    const auto e = meter(false);
    // 5 of 0 gives no usable ratio, so the background must stay visible.
    e->get<SimpleBar>()->updateSignal.dispatch(e, 5, 0);
    frame();
    EXPECT_TRUE(near(pixel(104, 108), green));
}

}  // namespace
}  // namespace bar_test
