// The partners' launchers and buttons: a press or a key sends the partner, the button shows the
// reload and becomes pressable again at its end; the figure that presents a new partner.
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "brenvale/objects/RenderData.h"
#include "game/components/ui/Clickable.h"
#include "game/scripts/HudPartnerButton.h"
#include "game/scripts/Partner.h"
#include "game/scripts/PartnerFlag.h"

namespace day_test {
namespace {

using game::scripts::HudPartnerButton;
using game::scripts::Partner;
using game::scripts::PartnerFlag;

class Launch : public FieldTest {
protected:
    // A day in play with the hedgehog owned at the level; no waves come.
    void startWithSonic(int32_t level = 1) {
        startField([&](PlayerRecord& r) {
            r.setCurDay(1);
            r.setPartner(0, level);
        });
        playUntilIdle();
        BrenApp::instance->collectEntity(LevelStateScript::pWaveCommander);
        app->frames(1);
    }
    static EntityPtr button() { return HudPartnerButton::entities->at("sonic"); }
    static PartnerFlag& launcher() {
        return *scriptOf<PartnerFlag>(PlayerBunny::instance->gunEntities().at("sonic"));
    }
    static int frame(const EntityPtr& e) {
        return e->get<brenvale::components::Animation>()->animatorState->frame;
    }
    static const std::string& clickState(const EntityPtr& e) {
        return e->get<game::components::ui::Clickable>()->state;
    }
    // A key held for two frames, as the play-test driver presses one.
    static void key(uint32_t code) {
        app->host->injectKeyDown(code);
        app->frames(2);
        app->host->injectKeyUp(code);
        app->frames(1);
    }
    static void press(const EntityPtr& e) {
        const auto t = e->get<brenvale::components::Transform>();
        app->tap(t->x, t->y);
    }
};

TEST_F(Launch, APressSendsThePartnerAndTheButtonShowsTheReloadUntilItIsReadyAgain) {
    startWithSonic();
    const EntityPtr b = button();
    // After the guns: the pistol at 764, the hedgehog next to it.
    EXPECT_DOUBLE_EQ(x(b), 704);
    EXPECT_DOUBLE_EQ(y(b), 35);
    EXPECT_EQ(label(b), "on");
    EXPECT_EQ(clickState(b), "out");
    EXPECT_DOUBLE_EQ(launcher().reload_time, 45);

    press(b);
    ASSERT_EQ(withPrefab("partner_sonic").size(), 1u);
    const EntityPtr sonic = withPrefab("partner_sonic").front();
    EXPECT_DOUBLE_EQ(scriptOf<Partner>(sonic)->target.x, 650);
    EXPECT_DOUBLE_EQ(scriptOf<Partner>(sonic)->target.y, 320);
    EXPECT_EQ(launcher().getState(), "shoot");
    EXPECT_EQ(label(b), "progress");
    EXPECT_EQ(clickState(b), "off");
    EXPECT_DOUBLE_EQ(alpha(b), 0.5);

    // A press or the key during the reload changes nothing.
    const double left = launcher().reload_timer();
    press(b);
    key(81);
    EXPECT_EQ(withPrefab("partner_sonic").size(), 1u);
    EXPECT_LT(launcher().reload_timer(), left);

    // 45 s of progress, frame 31 on its last tick, then ready and pressable again.
    int last = 0;
    const int rest = framesUntil(
        [&] {
            if (label(b) == "progress") last = frame(b);
            return launcher().getState() == "idle";
        },
        1400);
    EXPECT_NEAR(rest, 45 * 30, 15);
    EXPECT_EQ(last, 31);
    EXPECT_EQ(label(b), "on");
    EXPECT_EQ(clickState(b), "out");
    EXPECT_DOUBLE_EQ(alpha(b), 1);
    key(81);
    EXPECT_EQ(launcher().getState(), "shoot");
}

TEST_F(Launch, TheProgressFrameRunsFromTwoToThirtyOneOverTheReload) {
    startWithSonic(6);  // 20 s
    EXPECT_DOUBLE_EQ(launcher().reload_time, 20);
    key(81);
    ASSERT_EQ(launcher().getState(), "shoot");
    EXPECT_EQ(frame(button()), 2);
    app->frames(300);
    EXPECT_EQ(frame(button()), 2 + 15);
}

TEST_F(Launch, APressWhileThePlayerIsFrozenPlaysNothingAndLaunchesNothing) {
    startWithSonic();
    PlayerBunny::instance->changeState("frozen");
    const auto t = button()->get<brenvale::components::Transform>();
    const double scale = t->scale_x;
    app->host->injectTouchDown(0, t->x, t->y);
    app->frames(1);
    EXPECT_EQ(clickState(button()), "out");
    EXPECT_DOUBLE_EQ(t->scale_x, scale);
    app->host->injectTouchUp(0);
    app->frames(1);
    EXPECT_TRUE(withPrefab("partner_sonic").empty());
    EXPECT_EQ(launcher().getState(), "idle");
}

TEST_F(Launch, ALauncherReadyBeforeTheButtonsExistShowsItOnItsButtonATenthOfASecondLater) {
    startWithSonic();
    const EntityPtr b = button();
    const auto saved = HudPartnerButton::entities;
    HudPartnerButton::entities.reset();
    launcher().setState("idle");
    HudPartnerButton::entities = saved;
    HudPartnerButton::of(*b)->updateState("idle", 0.5);
    ASSERT_EQ(label(b), "progress");
    app->frames(2);
    EXPECT_EQ(label(b), "progress");
    app->frames(2);
    EXPECT_EQ(label(b), "on");
}

TEST_F(Launch, ANewPartnerWalksOnGreetsAndWalksOffOnTheDayThatBringsIt) {
    // The hedgehog comes with the sixth day.
    startField([](PlayerRecord& r) { r.setCurDay(5); });
    ASSERT_GE(framesUntil([] { return day().getState() == "showPartner"; }, 200), 0);
    ASSERT_EQ(withPrefab("partnerWalkIn").size(), 1u);
    const EntityPtr walker = withPrefab("partnerWalkIn").front();
    EXPECT_EQ(walker->get<brenvale::components::SpriteRenderer>()->drawable->asset, "partner_sonic");
    EXPECT_DOUBLE_EQ(y(walker), 350);
    EXPECT_TRUE(facingRight(walker));
    ASSERT_GE(framesUntil([&] { return stateOf(walker) == "greet"; }, 60), 0);
    EXPECT_LT(x(walker), 400);
    EXPECT_EQ(label(walker), "greet");
    ASSERT_GE(framesUntil([] { return day().getState() == "presentUnlock"; }, 200), 0);
    app->frames(30);
    EXPECT_EQ(stateOf(walker), "greet");
    continueUnlock();
    ASSERT_GE(framesUntil([&] { return stateOf(walker) == "walkOut"; }, 60), 0);
    const double x0 = x(walker), y0 = y(walker);
    app->frames(1);
    EXPECT_NEAR(x(walker) - x0, -10, 1e-9);
    EXPECT_NEAR(y(walker) - y0, 350.0 / 30, 1e-9);
    ASSERT_GE(framesUntil([&] { return !inEngine(walker); }, 60), 0);
    // The day then has the hedgehog's button.
    playUntilIdle();
    EXPECT_TRUE(HudPartnerButton::entities->count("sonic"));
}

}  // namespace
}  // namespace day_test
