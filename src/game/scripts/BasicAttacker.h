#pragma once

#include <memory>
#include <string>

#include "brenvale/objects/RenderData.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "game/scripts/AttackerOperations.h"

namespace brenvale::components {
class Transform;
}

namespace game::scripts {

class GardenObject;

// Every enemy of a day and the base of the variants: walks in from beyond the right edge,
// batters the player's wall while it stands, digs the vegetable out of the nearest planted plot
// and carries it off over the right edge, then comes back for the next. It is hurt only through
// its Health: a hit knocks it back, a hit that leaves no more than itself kills it.
//
// Every state handler and operation is virtual, so a variant replaces what it changes and keeps
// the rest; the parameters are prefab data, in the field table.
class BasicAttacker : public brenvale::scripts::MonoBehaviour, public AttackerOperations {
    BV_REFLECT(BasicAttacker)
public:
    using EntityPtr = brenvale::scripts::MonoBehaviour::EntityPtr;

    static constexpr double kFleeSpeed = 160;  // px/s
    static constexpr double kStunTime = 4;
    // A target counts as reached within this many pixels beyond one step.
    static constexpr double kArrival = 10;

    BasicAttacker() { enableStateMachine(); }

    // Given per enemy type by the prefab data.
    double moveSpeed = 0;        // px/s; twice this when heading for a plot or a lying vegetable
    double returnSpeed = 0;      // px/s, while carrying a vegetable off
    double damage = 0;           // to the wall, per attack
    double damagedForce = 0;     // px/s of a knock-back and of the dying slide; 0: no knock-back
    double damagedTime = 0;      // s of a knock-back
    double animMoveSpeed = 0;    // s per frame of "walk" and "flee"
    double animReturnSpeed = 0;  // s per frame of "return"
    double fruitHeight = 0;      // px, the carried vegetable's drawing below the top of the frame
    double fruitDX = 0;

    void bulletCollision(const EntityPtr& hitter) override;
    void critical() override {}
    bool getGardenObject(const EntityPtr& vegetable) override;
    void sonicSteal() override;
    void loseGardenObject(bool far = false) override;
    void flee() override;

    // The vegetable in its hands; null when it carries none.
    const EntityPtr& carried() const { return gardenObject; }
    // Forgets the carried vegetable without throwing it, which is seen in its own place again: the
    // vegetable has been taken from its hands or has left the engine.
    virtual void forgetGardenObject();

    void init(const EntityPtr& joined) override;
    void destruct() override;
    // Keeps the carried vegetable's body on the carrier.
    void update() override;
    // Draws the carried vegetable in the carrier's hands.
    void renderHandler(const EntityPtr& own, const EntityPtr& camera) override;
    // A finished one-shot label is followed by "idle" looping; "dead", "damage" and "shield" stay.
    void endAnimHandler(const EntityPtr& own, const std::string& label) override;

    virtual void FSM_I_walk();
    virtual void FSM_U_walk();
    virtual void FSM_I_checkWall();
    virtual void FSM_I_attackWall();
    virtual void FSM_U_attackWall();
    virtual void FSM_I_getGarden();
    virtual void FSM_U_getGarden();
    virtual void FSM_I_steal();
    virtual void FSM_U_steal();
    virtual void FSM_I_return();
    virtual void FSM_U_return();
    virtual void FSM_I_returnEmpty();
    virtual void FSM_U_returnEmpty();
    virtual void FSM_I_getGardenObject();
    virtual void FSM_U_getGardenObject();
    virtual void FSM_I_stealObject();
    virtual void FSM_U_stealObject();
    virtual void FSM_I_damage();
    virtual void FSM_U_damage();
    virtual void FSM_I_damageOut();
    virtual void FSM_U_damageOut();
    virtual void FSM_I_damageOnReturn();
    virtual void FSM_U_damageOnReturn();
    virtual void FSM_I_damageOnReturnOut();
    virtual void FSM_U_damageOnReturnOut();
    virtual void FSM_I_stunned();
    virtual void FSM_U_stunned();
    virtual void FSM_I_flee();
    virtual void FSM_U_flee();
    virtual void FSM_I_dead();
    virtual void FSM_U_dead();

protected:
    // Subscribed to the own Health's healthIsChangedSignal from init to destruct.
    virtual void healthIsChangedHandler(const EntityPtr& own, double amount);
    // The death test of a hit whose amount the health has already lost: one that leaves no more
    // than itself kills, and a carried vegetable is thrown near. True when the attacker is dead.
    bool diesOf(double amount);
    // "enemy_hit" or "bullet_collide", with even chance.
    void hitSound();

    // The current state without a copy; empty while the machine is stopped.
    const std::string& state() const;
    bool in(const char* name) const { return state() == name; }
    // The label the animation plays; empty without one.
    const std::string& label() const;
    // True once the one-shot animation has ended and "idle" loops.
    bool animationIsIdle() const;

    double x() const;
    double y() const;
    // y of the sprite's own origin: the body's centre of mass moved back by localCOM.
    double cy() const;
    // The current drawable's rectangle and its top-left corner relative to the position.
    const brenvale::objects::Rectangle& frame() const;
    const brenvale::objects::Point& frameOffset() const;
    brenvale::objects::Point grabPoint() const;
    bool facingRight() const;
    void face(bool right);
    void moveBy(double dx, double dy);
    // Past the right edge of the field by half its width.
    bool outOnTheRight() const;
    // One step straight at the target at twice the walking speed; true once it is reached, with
    // no step taken.
    bool headFor(const brenvale::objects::Point& target);
    // The wall that attackers batter while it stands: the first "the_wall" whose health is left.
    EntityPtr standingWall() const;

    // A vegetable carried over the right exit: counted as stolen, removed, forgotten.
    void deliverGardenObject();
    // Lets go of the carried vegetable with a throw (near, or far towards the plots).
    void releaseGardenObject(bool far = false);
    // Takes the lying vegetable it heads for into its hands.
    void carry(const EntityPtr& vegetable);
    // The lying vegetable it heads for has moved, been taken or left the field.
    bool lostSightOfGardenObject() const;
    // "returnEmpty" when facing right, else "walk".
    void walkOn();

    EntityPtr garden;                // the plot it heads for
    EntityPtr gardenObject;          // the vegetable it carries
    EntityPtr gardenObjectOnGround;  // the lying vegetable it heads for
    brenvale::objects::Point target;
    double gardenObjectX = 0;  // the lying vegetable's x when it was accepted
    double damagedTimer = 0;
    double stunTimer = 0;

private:
    GardenObject* carriedScript() const;
    // Steals the plot's vegetable into its hands.
    void dig(int32_t plot);

    // Places the carried vegetable's drawing; made at init, dropped at destruct.
    std::shared_ptr<brenvale::components::Transform> fruitTransform_;
};

}  // namespace game::scripts
