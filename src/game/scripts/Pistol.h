#pragma once

#include <cstdint>

#include "game/scripts/Gun.h"

namespace game::scripts {

// Shoots one bullet per accepted fire after a delay in seconds and reloads after every clip;
// never runs out of ammunition. A share of its bullets are critical.
class Pistol : public Gun {
    BV_REFLECT(Pistol)
public:
    static constexpr double kDamage = 1;
    static constexpr double kCriticalDamage = 3;

    Pistol() { enableStateMachine(); }

    double bullet_vel = 0;
    double reload_time = 0;  // seconds
    int32_t clip_size = 0;

    const char* gunName() const override { return "pistol"; }
    void fire(const FireCallback& callback) override;
    bool canSwitch() override { return getState() != "reload"; }
    void endAnimHandler(const EntityPtr& own, const std::string& label) override;

    int32_t cur_clip_size() const { return cur_clip_size_; }
    double spread() const { return spread_; }
    double life() const { return life_; }
    double crit() const { return crit_; }

    void FSM_I_idle();
    void FSM_I_shoot();
    void FSM_U_shoot();
    void FSM_I_reload();
    void FSM_U_reload();

protected:
    void readRow(int32_t level) override;
    // The bullet of one shot and its effects.
    void shot();
    // Whether an empty clip is reloaded now.
    virtual bool mayReload() const { return true; }
    // The aim (degrees) and damage of the next bullet, drawn at the shot.
    struct Shot {
        double aim;
        double damage;
    };
    virtual Shot nextShot() const;
    // What a shot and a reload show and sound like.
    struct Look {
        const char* prefab;
        const char* muzzle;
        double muzzleDX;
        const char* sound;
        const char* clip;
    };
    virtual Look look() const { return {"bullet_pistol", "pistolMuzzle", 30, "pistol_shot", "pistolClip"}; }
    template <class Row>
    void takeRow(const Row& row);

    int32_t cur_clip_size_ = 0;
    double spread_ = 0;  // degrees, the full width of the random aim
    double life_ = 0;
    double crit_ = 0;
    double reload_timer_ = 0;
};

// The submachine gun: the pistol's machine with a clip of its own, the day's shots as a second
// limit, bullets of 1.5 damage and no critical ones.
class Uzi : public Pistol {
    BV_REFLECT(Uzi)
public:
    static constexpr double kUziDamage = 1.5;

    const char* gunName() const override { return "uzi"; }
    void fire(const FireCallback& callback) override;

protected:
    void readRow(int32_t level) override;
    bool mayReload() const override { return shotsLeft() > 0; }
    Shot nextShot() const override;
    Look look() const override { return {"bullet_uzi", "uziMuzzle", 40, "silenced_pistol", "smgClip"}; }
};

}  // namespace game::scripts
