#include "game/scripts/BasicAttacker.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/components/Health.h"
#include "game/scripts/BodyPlacement.h"
#include "game/scripts/DamageSource.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::utils::Random;
using game::components::Health;

namespace {

constexpr double kDeadFrameTime = 0.066;

}  // namespace

const platform::reflect::ClassInfo& BasicAttacker::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<BasicAttacker> b("scripts::BasicAttacker");
        b.base<brenvale::scripts::MonoBehaviour>()
            .field("moveSpeed", &BasicAttacker::moveSpeed)
            .field("returnSpeed", &BasicAttacker::returnSpeed)
            .field("damage", &BasicAttacker::damage)
            .field("damagedForce", &BasicAttacker::damagedForce)
            .field("damagedTime", &BasicAttacker::damagedTime)
            .field("animMoveSpeed", &BasicAttacker::animMoveSpeed)
            .field("animReturnSpeed", &BasicAttacker::animReturnSpeed)
            .field("fruitHeight", &BasicAttacker::fruitHeight)
            .field("fruitDX", &BasicAttacker::fruitDX);
        BV_STATE(b, walk);
        BV_STATE(b, stunned);
        BV_STATE(b, flee);
        BV_STATE(b, dead);
        return b.build();
    }();
    return info;
}

void BasicAttacker::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    if (const auto health = joined->get<Health>())
        listen(health, health->healthIsChangedSignal, &BasicAttacker::healthIsChangedHandler);
    face(false);
    setState("walk");
}

double BasicAttacker::x() const {
    return transform ? transform->x : 0;
}
double BasicAttacker::y() const {
    return transform ? transform->y : 0;
}
void BasicAttacker::moveBy(double dx, double dy) {
    if (entity) placeBody(*entity, x() + dx, y() + dy);
}
void BasicAttacker::face(bool right) {
    if (transform) transform->mirror = right;
}
bool BasicAttacker::outOnTheRight() const {
    const double w = spriteRenderer && spriteRenderer->drawable ? spriteRenderer->drawable->rect.width : 0;
    return x() > App::current().tables().field.fieldRight + w / 2;
}

void BasicAttacker::bulletCollision(const EntityPtr& hitter) {
    if (getState() == "dead" || !hitter || !entity) return;
    const DamageSource* const source = DamageSource::of(*hitter);
    const auto health = entity->get<Health>();
    if (source && health) health->changeHealthSignal.dispatch(entity, source->hitDamage());
}

bool BasicAttacker::getGardenObject(const EntityPtr&) {
    return false;
}

void BasicAttacker::sonicSteal() {
    const std::string state = getState();
    if (state != "dead" && state != "stunned" && state != "flee" && state != "ko") setState("stunned");
}

void BasicAttacker::loseGardenObject(bool) {}

void BasicAttacker::flee() {
    const std::string state = getState();
    if (state != "dead" && state != "flee") setState("flee");
}

void BasicAttacker::healthIsChangedHandler(const EntityPtr&, double amount) {
    const auto health = entity ? entity->get<Health>() : nullptr;
    if (!health) return;
    const double w = spriteRenderer && spriteRenderer->drawable ? spriteRenderer->drawable->rect.width : 0;
    const double h = spriteRenderer && spriteRenderer->drawable ? spriteRenderer->drawable->rect.height : 0;
    const double cy = y() + (spriteRenderer ? spriteRenderer->localCOM().y : 0);
    if (Random::next() < 0.2) {
        addSFX("damageText", x() + w / 8, cy - h);
        playSound(entity, "wall" + std::to_string(static_cast<int>(3 * Random::next())));
    }
    // The attacker dies as soon as what is left after a hit is no more than the hit.
    if (health->curHealth - amount <= 0) {
        if (getState() != "dead") setState("dead");
        return;
    }
    const std::string state = getState();
    if (state == "flee" || state == "stunned")
        playSound(entity, Random::next() < 0.5 ? "enemy_hit" : "bullet_collide");
}

void BasicAttacker::endAnimHandler(const EntityPtr&, const std::string& label) {
    if (label == "dead" || label == "idle" || label == "damage" || label == "shield") return;
    animate("idle", true);
}

void BasicAttacker::FSM_I_walk() {
    face(false);
    animate("walk", true, animMoveSpeed);
}

void BasicAttacker::FSM_U_walk() {
    moveBy(-moveSpeed * BrenApp::timeStep, 0);
    if (x() < App::current().tables().field.wallX) setState("checkWall");
}

void BasicAttacker::FSM_I_stunned() {
    face(false);
    animate("stunned", true, 0.033);
    stunTimer_ = kStunTime;
}

void BasicAttacker::FSM_U_stunned() {
    stunTimer_ -= BrenApp::timeStep;
    if (stunTimer_ < 0) setState("walk");
}

void BasicAttacker::FSM_I_flee() {
    face(true);
    animate("flee", true, animMoveSpeed);
}

void BasicAttacker::FSM_U_flee() {
    moveBy(kFleeSpeed * BrenApp::timeStep, 0);
    if (outOnTheRight()) kill();
}

void BasicAttacker::FSM_I_dead() {
    animate("dead", false, kDeadFrameTime);
    playSound(entity, "knock_down");
}

void BasicAttacker::FSM_U_dead() {
    moveBy(damagedForce * BrenApp::timeStep, 0);
    if (!animation || !animation->bPaused) return;
    addSFX("smoking", x(), y() + (spriteRenderer ? spriteRenderer->localCOM().y : 0));
    playSound(entity, "disappear", false, 0.5);
    kill();
}

}  // namespace game::scripts
