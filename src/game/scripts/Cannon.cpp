/*
 * Runs the cannon as a gun with two states. fire spends a shot and enters shoot, whose entry
 * handler launches the ball and starts the delay, and whose update goes back to idle when the
 * delay is over. The damage, area and spread given to the ball come from the last row read.
 */
#include "game/scripts/Cannon.h"

#include "brenvale/BrenApp.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/scripts/Bullet.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& Cannon::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<Cannon> b("scripts::Cannon");
        b.base<Gun>()
            .field("bullet_vel", &Cannon::bullet_vel)
            .field("reload_time", &Cannon::reload_time)
            .field("recoilTime", &Cannon::recoilTime)
            .field("recoilForce", &Cannon::recoilForce)
            .field("bAnimateRecoil", &Cannon::bAnimateRecoil);
        BV_STATE(b, idle);
        BV_STATE(b, shoot);
        return b.build();
    }();
    return info;
}

void Cannon::readRow(int32_t level) {
    // A level without a row keeps the values already held.
    if (const CannonRow* row = App::current().tables().cannon.at(level)) {
        recoilTime = row->recoilTime;
        recoilForce = row->recoilForce;
        area_ = row->area;
        spread_ = row->spread;
        damage_ = row->damage;
    }
}

void Cannon::fire(const FireCallback& callback) {
    // The idle test is what enforces the delay: a call during shoot costs no shot.
    if (shotsLeft() <= 0 || getState() != "idle") return;
    spendShot();
    setState("shoot");
    if (callback) callback(recoilTime, recoilForce, bAnimateRecoil);
}

void Cannon::FSM_I_idle() {
    animate("idle", true);
}

// The spread is a vertical speed, not an angle: with spread_ 40, a draw of 0.75 gives 30 - 20 = 10
// px/s.
void Cannon::FSM_I_shoot() {
    animate("shoot");
    const double x = gunX(), y = gunY();
    // The cannonball keeps its prefab's life.
    if (const auto ball = shoot("bullet_cannon", x + 50, y, 0, [&](Bullet& b) {
            b.area = area_;
            b.damage = damage_;
        }))
        setVelocity(*ball, speedOf(bullet_vel), brenvale::utils::Random::next() * spread_ - spread_ / 2);
    // Turns frames into seconds: 30 frames at a step of 1/30 s wait 1 s.
    reload_timer_ = reload_time * BrenApp::timeStep;
    shake(15, 15, 0.15);
    addSFX("cannonMuzzle", x, y - 5);
    playSound(entity, "cannon");
}

void Cannon::FSM_U_shoot() {
    reload_timer_ -= BrenApp::timeStep;
    if (reload_timer_ < 0) setState("idle");
}

}  // namespace game::scripts
