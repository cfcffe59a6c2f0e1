/*
 * Turns one trigger pull into a fan of pellets and a forced pause before the next. fire accepts a
 * shot only in idle and enters shoot, whose entry method spawns the pellets; FSM_U_shoot then goes
 * on to reload, or straight to idle when that was the last shot. endAnimHandler puts the idle loop
 * after a finished pose, and FSM_U_reload takes that label as the end of the reload.
 */
#include "game/scripts/Shotgun.h"

#include <algorithm>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/MathOperations.h"
#include "game/App.h"
#include "game/scripts/Bullet.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& Shotgun::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<Shotgun> b("scripts::Shotgun");
        b.base<Gun>()
            .field("bullet_vel", &Shotgun::bullet_vel)
            .field("reload_time", &Shotgun::reload_time)
            .field("recoilTime", &Shotgun::recoilTime)
            .field("recoilForce", &Shotgun::recoilForce)
            .field("bAnimateRecoil", &Shotgun::bAnimateRecoil);
        BV_STATE(b, idle);
        BV_STATE(b, shoot);
        BV_STATE(b, reload);
        return b.build();
    }();
    return info;
}

void Shotgun::readRow(int32_t level) {
    if (const ShotgunRow* row = App::current().tables().shotgun.at(level)) {
        recoilTime = row->recoilTime;
        recoilForce = row->recoilForce;
        pellets_ = row->pellets;
        spread_ = static_cast<int32_t>(row->spread);
        life_ = row->life;
        damage_ = row->damage;
    }
    // With one frame or more, the first FSM_U_shoot update leaves the timer at 0 or above under a
    // steady time step, which the way back to idle after the last shot needs. Applies even when
    // the level has no row.
    reload_time = std::max(reload_time, 1.0);
}

void Shotgun::fire(const FireCallback& callback) {
    if (shotsLeft() <= 0 || getState() != "idle") return;
    // Spent before the state changes, so FSM_U_shoot sees what is left after this shot.
    spendShot();
    setState("shoot");
    if (callback) callback(recoilTime, recoilForce, bAnimateRecoil);
}

void Shotgun::FSM_I_idle() {
    animate("idle", true);
}

void Shotgun::FSM_I_shoot() {
    animate("shoot");
    const double x = gunX(), y = gunY();
    const double n = pellets_;
    for (int32_t k = 0; k < pellets_; ++k) {
        // With spread_ 100 and 5 pellets the tilts are 5, 3, 1, -1 and -3 degrees, and the
        // matching speeds across the fan 50, 30, 10, -10 and -30 px/s.
        const double tilt = spread_ * 0.1 * 0.5 - spread_ * 0.1 / n * k;
        // The middle pellet lives longest; the outer ones lose up to four fifths of their life.
        const double cut = k < n / 2 ? (0.5 - k / n) * 2 * life_ * 0.8 : (k / n - 0.5) * 2 * life_ * 0.8;
        const auto pellet = shoot("bullet_shotgun", x + 50, y,
                                  tilt * brenvale::utils::MathOperations::deg2rad, [&](Bullet& b) {
                                      b.life = life_ - cut;
                                      b.damage = damage_;
                                  });
        if (pellet) setVelocity(*pellet, speedOf(bullet_vel), spread_ * 0.5 - spread_ / n * k);
    }
    reload_timer_ = reload_time * BrenApp::timeStep;
    shake(10, 10, 0.2);
    addSFX("shotgunShell", x, y);
    addSFX("shotgunShell", x, y);
    addSFX("shotgunMuzzle", x + 70, y - 10);
    playSound(entity, "shotgun");
}

void Shotgun::FSM_U_shoot() {
    reload_timer_ -= BrenApp::timeStep;
    const bool left = shotsLeft() > 0;
    if (reload_timer_ < 0 && left) {
        setState("reload");
    } else if (reload_timer_ >= 0 && !left) {
        setState("idle");
    }
}

void Shotgun::FSM_I_reload() {
    animate("reload");
    playSound(entity, "shotgun_reload", false, 0.4);
}

// FSM_I_reload has already replaced the idle label, so finding it here means endAnimHandler has
// followed the reload pose.
void Shotgun::FSM_U_reload() {
    if (animation && animation->animatorState && animation->animatorState->label == "idle") setState("idle");
}

void Shotgun::endAnimHandler(const EntityPtr&, const std::string& label) {
    if (label != "idle") animate("idle", true);
}

}  // namespace game::scripts
