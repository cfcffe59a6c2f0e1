#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/scripts/BasicAttacker.h"

namespace brenvale::components {
class SpriteRenderer;
}

namespace game::scripts {

// The boss of the last day: walks in to a stop line near the right edge and then, again and
// again, raises a wall of its own, summons enemies while the wall stands, drops the wall and
// laughs; each cycle summons a harder mix. It never goes for the wall, a plot or a lying
// vegetable. A health bar floats above it, and its death kills every other enemy in play.
class Boss : public BasicAttacker {
    BV_REFLECT(Boss)
public:
    static constexpr const char* kWallPrefab = "the_wall2";
    static constexpr int32_t kMaxDifficulty = 7;
    static constexpr double kSummonTime = 15;  // plus the difficulty
    static constexpr double kLaughTime = 5;
    // The stop line's window: pushed further left, it walks back.
    static constexpr double kStopWindow = 10;
    static constexpr double kBarAbove = 180;
    // The summons, weakest first: difficulty d opens the first d + 1.
    static constexpr std::array<const char*, 7> enemy_types = {"jumperBeast", "goblin1",     "orc",  "snake",
                                                               "mageBeast",   "deathKnight", "rider"};

    int32_t difficulty() const { return difficulty_; }
    double stopX() const { return stopX_; }
    double phaseTime() const { return phaseTimer_; }
    // Where the health bar was last drawn, its x scale the share of health left.
    const brenvale::components::Transform* bar() const { return barTransform_.get(); }
    // The wall it raised while that wall stands; null otherwise.
    EntityPtr wall() const;

    bool getGardenObject(const EntityPtr&) override { return false; }

    void init(const EntityPtr& joined) override;
    void destruct() override;
    // Draws the health bar.
    void renderHandler(const EntityPtr& own, const EntityPtr& camera) override;

    void FSM_U_walk() override;
    void FSM_I_makeWall();
    void FSM_U_makeWall();
    void FSM_I_spawn();
    void FSM_U_spawn();
    void FSM_I_laugh();
    void FSM_U_laugh();
    void FSM_U_damageOut() override;
    void FSM_U_dead() override;

private:
    void summon();
    // Every other enemy still alive takes its whole health.
    void finalBlow();

    double stopX_ = 0;
    int32_t difficulty_ = 0;
    // The summoning time, then the laughing time; 0 before the first cycle.
    double phaseTimer_ = 0;
    double summonTimer_ = 0;
    // The laugh of this cycle has not been heard yet; a resumed laugh stays silent.
    bool laughDue_ = false;
    EntityPtr wall_;
    std::shared_ptr<brenvale::components::SpriteRenderer> barBack_;
    std::shared_ptr<brenvale::components::SpriteRenderer> barFront_;
    std::shared_ptr<brenvale::components::Transform> barTransform_;
};

}  // namespace game::scripts
