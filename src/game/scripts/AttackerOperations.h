#pragma once

#include <functional>
#include <memory>

#include "platform/ecs/Entity.h"

namespace game::scripts {

// What the day's shooters, partners and vegetables may ask of an attacker. The wall answers the
// same operations, mostly with nothing, since it passes the same test.
class AttackerOperations {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    virtual ~AttackerOperations() = default;

    // A hit: the attacker reads the hitter's script `damage` and deals it to itself.
    virtual void bulletCollision(const EntityPtr& hitter) = 0;
    // A pistol bullet's critical hit has just been dealt.
    virtual void critical() = 0;
    // A lying vegetable offers itself; true when the attacker heads for it.
    virtual bool getGardenObject(const EntityPtr& vegetable) = 0;
    // The hedgehog's sweep.
    virtual void sonicSteal() = 0;
    // The bear's roar: a carried vegetable is let go (far: thrown far).
    virtual void loseGardenObject(bool far = false) = 0;
    virtual void flee() = 0;

    // The attacker operations of the entity's script; null when it has none.
    static AttackerOperations* of(const platform::ecs::Entity& entity);

    // Calls fn for every attacker whose body overlaps the box from (left, top) to (right, bottom):
    // a kinematic body whose entity has Health and whose script is not the player's and answers
    // these operations. Each body once; fn may hit, kill or query.
    static void forEachIn(double left, double top, double right, double bottom,
                          const std::function<void(const EntityPtr&, AttackerOperations&)>& fn);
    // The same walk, stopped at the first attacker for which fn returns true; false when none did.
    static bool firstIn(double left, double top, double right, double bottom,
                        const std::function<bool(const EntityPtr&, AttackerOperations&)>& fn);
};

}  // namespace game::scripts
