// A vegetable away from its plot: taken, carried, thrown, lying and offering itself, pulled home
// and planted again; never in two pairs of hands, never held once it has left the field.
#include <gtest/gtest.h>

#include "FieldFixture.h"

namespace day_test {
namespace {

// A vegetable in the hands of a goblin that stands once it carries.
struct Carried {
    EntityPtr goblin, carrot;
};

class Vegetable : public FieldTest {
protected:
    static Carried carriedAt(double x) {
        const EntityPtr goblin = spawn(x, 300, [](BasicAttacker& a) { a.returnSpeed = 0; });
        const EntityPtr carrot = lyingVegetable(x - 60, 300);
        EXPECT_TRUE(attacker(goblin).getGardenObject(carrot));
        EXPECT_GE(framesUntil([&] { return stateOf(goblin) == "return"; }), 0);
        return {goblin, carrot};
    }
};

TEST_F(Vegetable, AThrowLandsInsideTheFieldAfterHalfASecondAndThenItLies) {
    struct Case {
        const char* what;
        double carrierX;
        bool far;
        double minX, maxX;
    };
    const Case cases[] = {
        {"dropped near the left edge", 230, false, 200, 200},
        {"dropped beyond the right edge", 900, false, 750, 800},
        {"mid-field", 500, false, 350, 450},
        {"tossed far", 600, true, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startField();
        const EntityPtr carrot = lyingVegetable(c.carrierX, 300);
        vegetable(carrot).setState("taken");
        vegetable(carrot).release(c.far);
        EXPECT_EQ(stateOf(carrot), c.far ? "thrownFar" : "thrown");
        // 0.5 s in steps of 1/30 s in doubles: 15 steps, landing on the 16th tick.
        EXPECT_EQ(framesUntil([&] { return stateOf(carrot) != "thrown" && stateOf(carrot) != "thrownFar"; }),
                  16);
        EXPECT_EQ(stateOf(carrot), "idle");
        EXPECT_GE(x(carrot), c.minX - 1e-6);
        EXPECT_LE(x(carrot), c.maxX + 1e-6);
        EXPECT_GE(y(carrot), 170 - 1e-6);
        EXPECT_LE(y(carrot), 470 + 1e-6);
    }
}

TEST_F(Vegetable, ALyingVegetableOffersItselfEveryThirdOfASecondToTheAttackersAroundIt) {
    startField();
    const EntityPtr carrot = lyingVegetable(400, 300);
    // Walking in from the right: the carrot is ahead of both; one is too far aside.
    const EntityPtr near = spawn(590, 300, [](BasicAttacker& a) { a.moveSpeed = 0; });
    const EntityPtr farAway = spawn(700, 300, [](BasicAttacker& a) { a.moveSpeed = 0; });
    // "idle" counts 0.3 s down to 0 or less (10 ticks in doubles), then the offer.
    EXPECT_EQ(framesUntil([&] { return stateOf(near) == "getGardenObject"; }), 10);
    EXPECT_EQ(stateOf(carrot), "idle");
    EXPECT_EQ(stateOf(farAway), "walk");
    app->frames(30);
    EXPECT_EQ(stateOf(farAway), "walk");
}

TEST_F(Vegetable, CarriedItFollowsItsCarrierUnseenAndIsDrawnInItsHands) {
    startField();
    const auto [goblin, carrot] = carriedAt(500);
    app->frames(2);
    EXPECT_EQ(stateOf(carrot), "taken");
    EXPECT_NEAR(x(carrot), x(goblin), 1e-9);
    EXPECT_LT(y(carrot), y(goblin));
    // Drawn by the carrier's render hook only: invisible between frames.
    EXPECT_DOUBLE_EQ(alpha(carrot), 0);
}

TEST_F(Vegetable, TheHedgehogsCatchMakesItsCarrierLetGoAndItsThrowHomePlantsItAgain) {
    startField();
    const auto [goblin, carrot] = carriedAt(500);
    status().setGarden(2, 0);
    LevelStateScript::updateGardenObjects();
    vegetable(carrot).sonicSteal();
    EXPECT_EQ(stateOf(carrot), "sonicSteal");
    EXPECT_FALSE(attacker(goblin).carried());
    EXPECT_DOUBLE_EQ(alpha(carrot), 1);
    // The goblin's own sweep comes after: it is stunned and the carrot stays the hedgehog's.
    attacker(goblin).sonicSteal();
    EXPECT_EQ(stateOf(carrot), "sonicSteal");

    vegetable(carrot).backToGarden();
    double landedX = 0;
    EXPECT_EQ(framesUntil(
                  [&] {
                      if (inEngine(carrot)) landedX = x(carrot);
                      return !inEngine(carrot);
                  },
                  30),
              17);
    const EntityPtr plot = LevelStateScript::gardens()[2];
    EXPECT_EQ(status().garden(2), 1);
    EXPECT_EQ(status().gardenObjects(2), 1);
    EXPECT_EQ(label(plot), "carrot");
    EXPECT_NEAR(landedX, x(plot), 1e-6);
}

TEST_F(Vegetable, TakenByASecondCarrierTheFirstLetsGo) {
    startField();
    const auto [first, carrot] = carriedAt(500);
    const EntityPtr second = spawn(600, 300, [](BasicAttacker& a) { a.moveSpeed = 0; });
    vegetable(carrot).pickup(second);
    EXPECT_FALSE(attacker(first).carried());
}

TEST_F(Vegetable, OnceItHasLeftTheEngineNoCarrierHoldsIt) {
    startField();
    const auto [goblin, carrot] = carriedAt(500);
    BrenApp::instance->collectEntity(carrot);
    app->frames(1);
    EXPECT_FALSE(inEngine(carrot));
    EXPECT_FALSE(attacker(goblin).carried());
    // Nothing is counted stolen at the exit.
    attacker(goblin).returnSpeed = 300;
    EXPECT_GE(framesUntil([&] { return stateOf(goblin) == "walk"; }, 600), 0);
    EXPECT_EQ(status().gardenObjects(2), 1);
}

TEST_F(Vegetable, ACarrierThatLeavesTheEngineDropsItsVegetable) {
    startField();
    const auto [goblin, carrot] = carriedAt(500);
    BrenApp::instance->collectEntity(goblin);
    app->frames(2);
    EXPECT_EQ(stateOf(carrot), "thrown");
    EXPECT_EQ(vegetable(carrot).carrier(), nullptr);
}

}  // namespace
}  // namespace day_test
