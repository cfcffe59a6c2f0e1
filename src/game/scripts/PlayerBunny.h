#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "brenvale/scripts/MonoBehaviour.h"

namespace brenvale::components {
struct MobileTouch;
}

namespace game::scripts {

class Weapon;

// The player's bunny: touches on the left strip move it up and down, touches right of it fire the
// selected gun, keys 1 to 5 change guns and Q, W, E, R launch partners. It owns the day's guns and
// partner launchers, draws the selected gun over itself, and plays the walk-in, the recoil of the
// heavy guns, the freeze and the end poses.
class PlayerBunny : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(PlayerBunny)
public:
    // A touch at this x is neither a move nor a shot.
    static constexpr double kStripRight = 200;
    // Where the bunny stands once it has walked in.
    static constexpr double kStandX = 50;
    static constexpr double kWalkInSpeed = 200;
    static constexpr double kFreezeTime = 3;
    // Key codes of 1 to 5 and of Q, W, E, R.
    static constexpr std::array<int, 5> gunKeys = {49, 50, 51, 52, 53};
    static constexpr std::array<int, 4> partnersKeys = {81, 87, 69, 82};

    PlayerBunny() { enableStateMachine(); }

    // The running player; null between days.
    static PlayerBunny* instance;

    // Vertical speed, and the speed of the walk back after a recoil, px/s.
    double speed = 200;
    double recoil_speed = 200;
    // Added to the field's bounds for the bunny's y.
    double diffY = -30;

    // Always sets the state; entering a state again runs its entry again.
    void changeState(const std::string& state) { setState(state); }
    // False while the player cannot act (walking in, frozen, waiting, after the day); otherwise
    // the gun becomes the requested one, changed as soon as the selected gun allows.
    bool switchGunHandler(const std::string& gun);
    // False in the same states; otherwise fires the partner's launcher.
    bool spawnPartnerHandler(const std::string& partner);
    // A recoil time of 0 does nothing; any other pushes the bunny back.
    void fireCallback(double recoilTime, double recoilForce, bool animate);

    // The selected gun; "none" while no gun is held.
    const std::string& gun() const { return gun_; }
    const std::vector<std::string>& gunsLoop() const { return gunsLoop_; }
    const std::vector<std::string>& partnersLoop() const { return partnersLoop_; }
    // The day's gun and launcher entities by name.
    const std::map<std::string, EntityPtr>& gunEntities() const { return gunEntities_; }

    void init(const EntityPtr& joined) override;
    void destruct() override;
    void update() override;
    void renderHandler(const EntityPtr& own, const EntityPtr& camera) override;
    void endAnimHandler(const EntityPtr& own, const std::string& label) override;

    void FSM_I_init();
    void FSM_U_init();
    void FSM_I_wait();
    void FSM_I_idle();
    void FSM_U_idle();
    void FSM_I_walk();
    void FSM_U_walk();
    void FSM_I_recoil();
    void FSM_U_recoil();
    void FSM_I_recoilReturn();
    void FSM_U_recoilReturn();
    void FSM_I_frozen();
    void FSM_U_frozen();
    void FSM_I_returnToPlace();
    void FSM_U_returnToPlace();
    void FSM_I_win();
    void FSM_I_lose();

private:
    // The states in which the player takes no requests and reads no keys.
    bool refusing() const;
    // The first active touch of its kind that counts: none while a clickable lies under the press.
    const brenvale::components::MobileTouch* firstTouch(bool move) const;
    void fire();
    void setupGun(const std::string& name);
    Weapon* weapon(const std::string& name) const;
    double x() const;
    double y() const;
    void moveTo(double x, double y);
    // Walks right at the walk-in speed; true once it stands.
    bool walkRight();
    double fieldTop() const;
    double fieldBottom() const;

    std::string gun_ = "none";
    std::string nextGun_;
    bool bNeedToSwitch_ = false;
    std::map<std::string, EntityPtr> gunEntities_;
    std::vector<std::string> gunsLoop_;
    std::vector<std::string> partnersLoop_;
    double recoilTimeout_ = 0;
    double recoilForce_ = 0;
    bool bAnimateRecoil_ = false;
    double recoilInitialX_ = 0;
    double recoilTimer_ = 0;
    double freezeTimer_ = 0;
    bool bLost_ = false;
    // The script base's own start in "init" builds nothing: only the day's walk-in does.
    bool started_ = false;
};

}  // namespace game::scripts
