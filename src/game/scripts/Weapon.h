#pragma once

#include <functional>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts {

// What the player holds and fires: the guns, and the partners' launchers. The player calls
// fire while a fire touch is held (or a launcher's key or button is pressed); the weapon's own
// state decides when a shot leaves.
class Weapon : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(Weapon)
public:
    // (recoil time in frames, recoil force in px/s, whether the recoil animates the player)
    using FireCallback = std::function<void(double recoilTime, double recoilForce, bool animate)>;

    // Shoots when ready; may call the callback once.
    virtual void fire(const FireCallback& callback) = 0;
    // Whether the player may put the weapon away now.
    virtual bool canSwitch() { return true; }
};

}  // namespace game::scripts
