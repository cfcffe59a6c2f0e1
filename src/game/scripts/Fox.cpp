/*
 * Takes a partner through its entrance, a pause and a burst fired in retreat. init loads the
 * level's values before the first state, and FSM_I_shoot derives the timer and the retreat speed
 * from them. FSM_U_shoot then fires by comparing that timer with the shots left.
 */
#include "game/scripts/Fox.h"

#include "brenvale/BrenApp.h"
#include "brenvale/scripts/StateHandlers.h"
#include "game/App.h"
#include "game/scripts/BurstShot.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& Fox::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<Fox> b("scripts::Fox");
        b.base<Partner>()
            .field("bullets", &Fox::bullets)
            .field("area", &Fox::area)
            .field("damage", &Fox::damage);
        BV_STATE(b, walkIn);
        BV_STATE(b, preShoot);
        BV_STATE(b, shoot);
        return b.build();
    }();
    return info;
}

void Fox::init(const EntityPtr& joined) {
    Partner::init(joined);
    if (const FoxRow* row = App::current().tables().fox.at(level())) {
        bullets = row->bullets;
        area = row->area;
        damage = row->damage;
    }
    setState("walkIn");
}

void Fox::endAnimHandler(const EntityPtr&, const std::string& label) {
    walkAfter(label);
}

void Fox::FSM_I_walkIn() {
    enterFromLeft(target.y);
}

void Fox::FSM_U_walkIn() {
    if (walkedIn(kStopX)) setState("preShoot");
}

void Fox::FSM_I_shoot() {
    animate("shoot", true);
    shotsLeft_ = bullets;
    timer_ = bullets * kShotDelay;
    // Backs off so that the last shot leaves as it is out of sight.
    backSpeed_ = timer_ > 0 ? (x() + width()) / timer_ : 0;
    // With no bullets the update returns early and would never reach its own kill, so the fox
    // leaves here.
    if (shotsLeft_ <= 0) kill();
}

void Fox::FSM_U_shoot() {
    const double dt = BrenApp::timeStep;
    moveBy(-backSpeed_ * dt, 0);
    timer_ -= dt;
    // With 20 bullets the timer starts at 3 s: the first shot leaves once it drops below 19 * 0.15
    // = 2.85, the last once it is below 0. At most one shot leaves per tick.
    if (shotsLeft_ <= 0 || timer_ >= (shotsLeft_ - 1) * kShotDelay) return;
    --shotsLeft_;
    burstShot(*this, entity, x(), y() - 20, y() - 25, area, damage);
    if (shotsLeft_ == 0) kill();
}

}  // namespace game::scripts
