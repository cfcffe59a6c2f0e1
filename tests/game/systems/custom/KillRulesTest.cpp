/*
 * Checks the two rules that kill an entity from outside: a countdown that may fade the sprite, and
 * a press on a clickable. Both go through Health when the entity has one, so its death signal and
 * effects take part; the press test without Health shows direct removal. Time advances through
 * frames() in steps of 1/30 second, and the expected timers and alphas follow from counting those
 * steps.
 */
#include <cmath>

#include "brenvale/components/SpriteRenderer.h"
#include "game/components/KillOnClick.h"
#include "game/components/KillOnTimer.h"
#include "game/components/ui/Clickable.h"
#include "game/systems/custom/CombatFixture.h"

namespace combat_test {
namespace {

using brenvale::components::SpriteRenderer;
using game::components::KillOnClick;
using game::components::KillOnTimer;
using game::components::ui::Clickable;

std::shared_ptr<KillOnTimer> timer(double seconds, bool useAlpha = false) {
    auto t = std::make_shared<KillOnTimer>();
    t->timer = seconds;
    t->useAlpha = useAlpha;
    return t;
}

TEST_F(CombatTest, TimerOfOneSecondExpiresOnThe31stUpdateFadingOnTheWay) {
    const auto t = timer(1, true);
    const auto sprite = std::make_shared<SpriteRenderer>();
    const EntityPtr e = entity(0, 0, {t, sprite});

    // Fifteen steps use up half of the one second, and alpha is the time left divided by the time
    // at joining: 0.5.
    frames(15);
    EXPECT_NEAR(sprite->alpha, 0.5, 1e-9);
    frames(15);
    // Thirty steps of 1/30 leave a remainder just above zero.
    EXPECT_TRUE(inEngine(e));
    EXPECT_GT(t->timer, 0);
    frames();
    EXPECT_FALSE(inEngine(e));
}

TEST_F(CombatTest, TimerThatJoinsAtZeroOrBelowHidesItsSpriteWithoutDividingByZero) {
    // A plain ratio would divide by zero for 0.0, and for -1.0 it would give about 1.03 after one
    // step, a visible sprite. Both must end at exactly 0.
    for (const double seconds : {0.0, -1.0}) {
        const auto sprite = std::make_shared<SpriteRenderer>();
        const EntityPtr e = entity(0, 0, {timer(seconds, true), sprite});
        frames();
        EXPECT_EQ(sprite->alpha, 0) << seconds;
        EXPECT_FALSE(inEngine(e)) << seconds;
    }
}

TEST_F(CombatTest, TimerKillsThroughHealthWithKillForcedOn) {
    // Health is told not to remove its entity, yet the timer overrides this, as the last check
    // shows.
    const auto h = health(3, false, "killStone");
    int deaths = 0;
    const EntityPtr e = entity(5, 6, {timer(0.05), std::make_shared<SpriteRenderer>(), h});
    h->deathSignal.add(this, [&](const EntityPtr&) { ++deaths; });

    // 0.05 s outlasts the first step, with about 0.017 left, and falls below zero on the second.
    frames(2);

    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(h->curHealth, 0);
    EXPECT_EQ(effects, (std::vector<Effect>{{"killStone", 5, 6}}));
    EXPECT_FALSE(inEngine(e));
}

TEST_F(CombatTest, DisabledTimerKeepsItsTimeAndAlphaUntilSwitchedOnAgain) {
    const auto t = timer(1, true);
    const auto sprite = std::make_shared<SpriteRenderer>();
    const EntityPtr e = entity(0, 0, {t, sprite});
    frames(6);
    const double left = t->timer;
    const double alpha = sprite->alpha;

    t->switchSignal.dispatch(e, "on/off");
    // Forty frames are longer than the whole second, so a timer still counting would have removed
    // the entity by now.
    frames(40);
    EXPECT_EQ(t->timer, left);
    EXPECT_EQ(sprite->alpha, alpha);
    EXPECT_TRUE(inEngine(e));

    t->switchSignal.dispatch(e, "on/off");
    frames();
    EXPECT_LT(t->timer, left);
}

TEST_F(CombatTest, TimerFadeIsMeasuredAgainstTheTimeItJoinedWith) {
    // As the tween helpers do: the component joins with its default and the time is set afterwards.
    const auto t = timer(1, true);
    const auto sprite = std::make_shared<SpriteRenderer>();
    entity(0, 0, {t, sprite});
    t->timer = 2;
    frames(3);
    // After three steps 1.9 s are left, divided by the 1 s it joined with. Alpha goes above 1
    // because the later change of the timer does not alter the divisor.
    EXPECT_NEAR(sprite->alpha, 1.9, 1e-9);
}

std::shared_ptr<KillOnClick> killOnClick(const std::string& fx, const std::string& sound) {
    auto k = std::make_shared<KillOnClick>();
    k->specialFX->group = fx;
    k->soundData->asset = sound;
    return k;
}

TEST_F(CombatTest, PressKillsThroughHealthAndPlaysBothEffects) {
    const auto clickable = std::make_shared<Clickable>();
    // Unlike the timer, a press leaves bKill as it is: the entity dies with all its effects but
    // stays in the engine.
    const auto h = health(4, false, "killStone", "demon_die");
    const EntityPtr e = entity(30, 40, {killOnClick("explosion", "gem"), clickable, h});
    int deaths = 0;
    h->deathSignal.add(this, [&](const EntityPtr&) { ++deaths; });

    clickable->downSignal.dispatch(e);

    EXPECT_EQ(h->curHealth, 0);
    EXPECT_EQ(deaths, 1);
    // The order matters: Health finishes its death first, then the click plays its own effect and
    // sound.
    EXPECT_EQ(effects, (std::vector<Effect>{{"killStone", 30, 40}, {"explosion", 30, 40}}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"demon_die", "gem"}));
    frames();
    EXPECT_TRUE(inEngine(e));  // bKill is false
}

TEST_F(CombatTest, PressWithoutHealthRemovesDirectly) {
    const auto clickable = std::make_shared<Clickable>();
    const EntityPtr e = entity(30, 40, {killOnClick("explosion", "gem"), clickable});

    // With no Health to ask, there is no bKill that could keep the entity, and only the click's
    // own effect plays.
    clickable->downSignal.dispatch(e);

    EXPECT_EQ(effects, (std::vector<Effect>{{"explosion", 30, 40}}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"gem"});
    frames();
    EXPECT_FALSE(inEngine(e));
}

}  // namespace
}  // namespace combat_test
