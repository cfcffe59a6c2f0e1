#pragma once

#include "brenvale/scripts/MonoBehaviour.h"
#include "game/scripts/AttackerOperations.h"

namespace game::scripts {

// A wall: the player's, in front of the plots, whose health and look come from its bought level,
// or the boss's ("the_wall2"), which keeps its prefab's health. Attackers batter it through its
// Health; every blow jolts it to the right, a shot jolts it to the left without harm. It falls
// when its health is gone. Its kinematic body with Health passes the day's attacker test, so it
// answers the attacker operations, harmlessly.
class Wall : public brenvale::scripts::MonoBehaviour, public AttackerOperations {
    BV_REFLECT(Wall)
public:
    using EntityPtr = brenvale::scripts::MonoBehaviour::EntityPtr;

    static constexpr const char* kBossWall = "the_wall2";
    static constexpr double kJolt = 10;
    static constexpr double kJoltTime = 0.2;

    void bulletCollision(const EntityPtr& hitter) override;
    void critical() override {}
    bool getGardenObject(const EntityPtr&) override { return false; }
    void sonicSteal() override {}
    void loseGardenObject(bool) override {}
    void flee() override {}

    void init(const EntityPtr& joined) override;
    // Keeps the body under the picture while a jolt moves it, so the step does not undo the jolt.
    void update() override;

    // Where every jolt starts from: the x the wall had when it joined.
    double restX() const { return restX_; }

private:
    void healthIsChangedHandler(const EntityPtr& own, double amount);
    void deathHandler(const EntityPtr& own);
    void jolt(double dx);

    double restX_ = 0;
};

}  // namespace game::scripts
