// The walls: the player's at its six levels, the boss's, their jolts and the fall.
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/scripts/Wall.h"

namespace day_test {
namespace {

using game::scripts::Wall;
using WallTest = FieldTest;

// Finds the wall by prefab name among the entities on stage, so a test must call startField first;
// the lookup is repeated after each restart because the scene's wall is a new one.
EntityPtr theWall() {
    return BrenApp::prefabManager->getPrefabOnStage("the_wall");
}

// Reads the position from the physics world instead of the Transform, so a test can compare it
// with x() and notice the body and the picture drifting apart.
double bodyX(const EntityPtr& e) {
    return brenvale::utils::PhysicsOperations::getWorld()
        .position(e->get<brenvale::components::RigidBody>()->body)
        .x;
}

TEST_F(WallTest, EachLevelHasItsHealthAndItsPicture) {
    // Indexed by level - 1: level 3 reads healths[2], which is 200, and expects frame 2 and the
    // picture "the_wall#level#2".
    const double healths[] = {10, 100, 200, 300, 450, 600};
    for (int32_t level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        startField([&](PlayerRecord& r) { r.setWalls(level); });
        const EntityPtr wall = theWall();
        ASSERT_TRUE(wall);
        EXPECT_DOUBLE_EQ(health(wall).curHealth, healths[level - 1]);
        EXPECT_DOUBLE_EQ(health(wall).maxHealth, healths[level - 1]);
        app->frames(3);
        const auto& state = *wall->get<brenvale::components::Animation>()->animatorState;
        EXPECT_EQ(state.frame, level - 1);
        EXPECT_EQ(wall->get<brenvale::components::SpriteRenderer>()->drawable,
                  BrenApp::assetManager->getRenderData("the_wall#level#" + std::to_string(level - 1)));
    }
}

TEST_F(WallTest, TheBossWallKeepsItsOwnHealthWhateverThePlayersWall) {
    startField([](PlayerRecord& r) { r.setWalls(6); });
    const EntityPtr wall = BrenApp::prefabManager->getFromPool("the_wall2");
    // Read before the wall enters the engine, so the next check shows that being added leaves the
    // prefab's health alone.
    const double own = health(wall).curHealth;
    BrenApp::engine->addEntity(wall);
    EXPECT_DOUBLE_EQ(health(wall).curHealth, own);
    // 600 is the health of a level 6 player's wall; if the prefab had the same value, the check
    // above could not tell the two apart.
    EXPECT_NE(own, 600);
}

TEST_F(WallTest, ABlowJoltsItRightAShotJoltsItLeftAndTheJoltShowsOnScreen) {
    struct Case {
        const char* what;
        bool shot;
        // Sign of the expected shift in x: +1 is right, -1 is left.
        double direction;
        double healthLost;
    };
    const Case cases[] = {{"an attacker's blow", false, +1, 5}, {"a shot", true, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startField([](PlayerRecord& r) { r.setWalls(2); });
        const EntityPtr wall = theWall();
        app->frames(1);
        const double rest = scriptOf<Wall>(wall)->restX();
        const double before = health(wall).curHealth;
        if (c.shot)
            scriptOf<Wall>(wall)->bulletCollision(nullptr);
        else
            hit(wall, 5);
        EXPECT_DOUBLE_EQ(before - health(wall).curHealth, c.healthLost);
        // Through the physics steps: the body carries the picture along, and it comes back.
        app->frames(2);
        // Multiplying by the sign lets one check serve both cases: a shot that moves the wall 3 px
        // left gives -1 * -3 = 3, which passes, while a move to the wrong side is negative and
        // fails.
        EXPECT_GT(c.direction * (x(wall) - rest), 1);
        EXPECT_DOUBLE_EQ(bodyX(wall), x(wall));
        app->frames(15);
        EXPECT_NEAR(x(wall), rest, 1e-6);
    }
}

TEST_F(WallTest, ItFallsOnceWhenItsHealthIsGoneAndAttackersGoOnToThePlots) {
    startField([](PlayerRecord& r) { r.setWalls(1); });
    const EntityPtr wall = theWall();
    // A level 1 wall has 10 health, so the second blow of 5 takes it to exactly 0. No frame runs
    // between the blows, which keeps all three in one tick.
    hit(wall, 5);
    hit(wall, 5);
    // A second attacker finishing its blow in the same tick brings nothing down again.
    hit(wall, 5);
    EXPECT_EQ(count("wood_destroyed"), 1u);
    size_t collapses = 0;
    for (const auto& e : effects) collapses += e.name == "wallCollapse";
    EXPECT_EQ(collapses, 1u);
    app->frames(1);
    EXPECT_FALSE(inEngine(wall));

    // Spawned only once the wall has left the engine, so nothing of it remains to stop the goblin
    // on its way to "getGarden".
    const EntityPtr goblin = spawn(250, 300);
    EXPECT_GE(framesUntil([&] { return stateOf(goblin) == "getGarden"; }, 60), 0);
}

TEST_F(WallTest, TheHedgehogTheBearAndLyingVegetablesPassOverIt) {
    startField([](PlayerRecord& r) { r.setWalls(1); });
    Wall& wall = *scriptOf<Wall>(theWall());
    wall.sonicSteal();
    wall.loseGardenObject(true);
    wall.flee();
    EXPECT_FALSE(wall.getGardenObject(lyingVegetable(150, 300)));
    // 10 is the full health at level 1, so none of the four calls above cost the wall anything.
    EXPECT_DOUBLE_EQ(health(theWall()).curHealth, 10);
}

}  // namespace
}  // namespace day_test
