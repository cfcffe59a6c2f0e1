#pragma once

#include "brenvale/scripts/MonoBehaviour.h"
#include "game/scripts/AttackerOperations.h"

namespace game::scripts {

// Every enemy of a day and the base of the variants: walks in from beyond the right edge, is hurt
// through its Health and dies with its dying animation.
class BasicAttacker : public brenvale::scripts::MonoBehaviour, public AttackerOperations {
    BV_REFLECT(BasicAttacker)
public:
    using EntityPtr = brenvale::scripts::MonoBehaviour::EntityPtr;

    // Where a fleeing attacker runs, px/s.
    static constexpr double kFleeSpeed = 160;
    static constexpr double kStunTime = 4;

    BasicAttacker() { enableStateMachine(); }

    // Given per enemy type by the prefab data.
    double moveSpeed = 0;        // px/s
    double returnSpeed = 0;      // px/s, while carrying
    double damage = 0;           // to the wall, per attack
    double damagedForce = 0;     // px/s of a knock-back and of the dying slide
    double damagedTime = 0;      // s of a knock-back
    double animMoveSpeed = 0;    // s per frame of "walk" and "flee"
    double animReturnSpeed = 0;  // s per frame of "return"
    double fruitHeight = 0;      // px, the carried vegetable's drawing
    double fruitDX = 0;

    void bulletCollision(const EntityPtr& hitter) override;
    void critical() override {}
    bool getGardenObject(const EntityPtr& vegetable) override;
    void sonicSteal() override;
    void loseGardenObject(bool far = false) override;
    void flee() override;

    void init(const EntityPtr& joined) override;
    void endAnimHandler(const EntityPtr& own, const std::string& label) override;

    void FSM_I_walk();
    void FSM_U_walk();
    void FSM_I_stunned();
    void FSM_U_stunned();
    void FSM_I_flee();
    void FSM_U_flee();
    void FSM_I_dead();
    void FSM_U_dead();

protected:
    virtual void healthIsChangedHandler(const EntityPtr& own, double amount);
    double x() const;
    double y() const;
    void moveBy(double dx, double dy);
    // Past the right edge of the field by half its width.
    bool outOnTheRight() const;
    void face(bool right);

    double damagedTimer = 0;

private:
    double stunTimer_ = 0;
};

}  // namespace game::scripts
