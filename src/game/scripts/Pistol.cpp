/*
 * Runs a clip gun as a state machine. An accepted fire enters shoot, whose entry releases the
 * bullet, starts the delay and takes one round; when the delay is over the gun goes back to idle,
 * and the entry of idle sends an empty clip on to reload. The second gun keeps these states and
 * replaces the row it reads, the draw of a shot, the looks and the conditions for firing and
 * reloading.
 */
#include "game/scripts/Pistol.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/MathOperations.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/scripts/Bullet.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::utils::MathOperations;
using brenvale::utils::Random;

namespace {

template <class Script>
void gunStates(platform::reflect::ClassBuilder<Script>& b) {
    BV_STATE(b, idle);
    BV_STATE(b, shoot);
    BV_STATE(b, reload);
}

}  // namespace

const platform::reflect::ClassInfo& Pistol::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<Pistol> b("scripts::Pistol");
        b.base<Gun>()
            .field("bullet_vel", &Pistol::bullet_vel)
            .field("reload_time", &Pistol::reload_time)
            .field("clip_size", &Pistol::clip_size);
        gunStates(b);
        return b.build();
    }();
    return info;
}

const platform::reflect::ClassInfo& Uzi::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<Uzi> b("scripts::Uzi");
        b.base<Pistol>();
        gunStates(b);
        return b.build();
    }();
    return info;
}

// The columns the two clip guns share.
template <class Row>
void Pistol::takeRow(const Row& row) {
    clip_size = row.clip_size;
    bullet_vel = row.bullet_vel;
    spread_ = row.spread;
    life_ = row.life;
    reload_time = row.reload_time;
}

// A level without a row keeps the numbers already held; the clip starts full either way.
void Pistol::readRow(int32_t level) {
    if (const PistolRow* row = App::current().tables().pistol.at(level)) {
        takeRow(*row);
        crit_ = row->crit;
    }
    cur_clip_size_ = clip_size;
}

void Uzi::readRow(int32_t level) {
    if (const UziRow* row = App::current().tables().uzi.at(level)) takeRow(*row);
    cur_clip_size_ = clip_size;
}

void Pistol::fire(const FireCallback&) {
    if (getState() == "idle") setState("shoot");
}

void Uzi::fire(const FireCallback&) {
    // The state is tested before a shot is spent, so a fire during the delay or a reload costs
    // nothing.
    if (shotsLeft() <= 0 || getState() != "idle") return;
    spendShot();
    setState("shoot");
}

Pistol::Shot Pistol::nextShot() const {
    // The aim is drawn before the critical chance.
    const double aim = Random::next() * spread_ - spread_ / 2;
    return {aim, Random::next() < crit_ ? kCriticalDamage : kDamage};
}

// The same width as the pistol's aim with the sign turned: a spread of 10 and a draw of 0.75 give
// 5 - 7.5 = -2.5 degrees. There is no second draw, as no bullet is critical.
Pistol::Shot Uzi::nextShot() const {
    return {spread_ / 2 - Random::next() * spread_, kUziDamage};
}

void Pistol::shot() {
    const double x = gunX(), y = gunY();
    const Shot next = nextShot();
    const Look look = this->look();
    const double angle = next.aim * MathOperations::deg2rad;
    const auto bullet = this->shoot(look.prefab, x + 60, y - 10, angle, [&](Bullet& b) {
        b.life = life_;
        b.damage = next.damage;
    });
    // Without a bullet there is no velocity to set, but the shell, the muzzle effect and the sound
    // still play.
    if (bullet)
        setVelocity(*bullet, speedOf(bullet_vel) * std::cos(angle), speedOf(bullet_vel) * std::sin(angle));
    addSFX("pistolShell", x, y);
    addSFX(look.muzzle, x + look.muzzleDX, y - 5);
    playSound(entity, look.sound);
}

void Pistol::FSM_I_idle() {
    animate("idle", true);
    // When the reload is refused the gun stays idle with an empty clip.
    if (cur_clip_size_ <= 0 && mayReload()) setState("reload");
}

void Pistol::FSM_I_shoot() {
    animate("shoot");
    shot();
    reload_timer_ = reload_time;
    --cur_clip_size_;
}

void Pistol::FSM_U_shoot() {
    reload_timer_ -= BrenApp::timeStep;
    if (reload_timer_ < 0) setState("idle");
}

void Pistol::FSM_I_reload() {
    animate("reload");
    addSFX(look().clip, gunX() + 30, gunY() + 30);
    playSound(entity, "pistol_reload");
}

void Pistol::FSM_U_reload() {
    // The reload lasts as long as its animation: endAnimHandler starts "idle" when the clip has
    // ended, and that label is the signal to refill.
    if (animation && animation->animatorState && animation->animatorState->label == "idle") {
        cur_clip_size_ = clip_size;
        setState("idle");
    }
}

void Pistol::endAnimHandler(const EntityPtr&, const std::string& label) {
    if (label != "idle") animate("idle", true);
}

}  // namespace game::scripts
