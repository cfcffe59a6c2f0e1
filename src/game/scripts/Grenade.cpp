/*
 * Flies in a straight line to a chosen point and explodes by time, not by contact. launch turns
 * the point into a velocity and a flight time, update spends them, and explode damages the
 * attackers in a square. init clears the flight, so launch has to follow it: a grenade that was
 * never launched explodes on its first update.
 */
#include "game/scripts/Grenade.h"

#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Transform.h"
#include "game/components/Health.h"
#include "game/scripts/AttackerOperations.h"
#include "game/scripts/CameraShake.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& Grenade::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Grenade>("scripts::Grenade")
            .base<brenvale::scripts::MonoBehaviour>()
            .field("speed", &Grenade::speed)
            .field("area", &Grenade::area)
            .field("damage", &Grenade::damage)
            .build();
    return info;
}

Grenade* Grenade::of(const platform::ecs::Entity& entity) {
    const auto behaviour = entity.get<brenvale::components::Behaviour>();
    return behaviour ? dynamic_cast<Grenade*>(behaviour->script_class().get()) : nullptr;
}

void Grenade::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    velocity_ = {};
    life_ = 0;
    // Without this reset, a script initialised again after a blast would stay inert in update.
    exploded_ = false;
}

void Grenade::launch(const brenvale::objects::Point& at, double throwSpeed, double blastArea,
                     double blastDamage) {
    area = blastArea;
    damage = blastDamage;
    // throwSpeed is in pixels per tick: 10 at a step of 1/30 s is 300 px/s. A target at (300, 400)
    // from the origin is 500 px away, which gives a velocity of (180, 240) and a life of about
    // 1.67 s.
    const double flight = throwSpeed / BrenApp::timeStep;  // px/s
    const double dx = at.x - (transform ? transform->x : 0);
    const double dy = at.y - (transform ? transform->y : 0);
    const double distance = std::hypot(dx, dy);
    velocity_ = distance > 0 ? brenvale::objects::Point{dx / distance * flight, dy / distance * flight}
                             : brenvale::objects::Point{};
    life_ = flight > 0 ? distance / flight : 0;
}

void Grenade::update() {
    // After the blast the entity may still be updated until it leaves, and must not explode twice.
    if (!transform || exploded_) return;
    life_ -= BrenApp::timeStep;
    if (life_ > 0) {
        transform->x += velocity_.x * BrenApp::timeStep;
        transform->y += velocity_.y * BrenApp::timeStep;
        return;
    }
    explode();
}

void Grenade::explode() {
    const double x = transform->x;
    const double y = transform->y;
    addSFX("explosion", x, y);
    playSound(entity, "rocket_boom");
    shakeCamera(viewport, 15, 15, 0.1);
    const double blow = damage;
    AttackerOperations::forEachIn(x - area, y - area, x + area, y + area,
                                  [blow](const EntityPtr& hit, AttackerOperations&) {
                                      // The damage goes straight to Health and not through
                                      // bulletCollision, so a raised shield does not stop it.
                                      if (const auto health = hit->get<components::Health>())
                                          health->changeHealthSignal.dispatch(hit, blow);
                                  });
    // Once: it waits for the end of the frame to leave.
    exploded_ = true;
    kill();
}

}  // namespace game::scripts
