/*
 * Drives a scripted walk-on through five states in one fixed order: wait, walkIn, shoot, greet,
 * walkOut. Waiting, firing and greeting count timer_ down, while the two walks end on the x
 * position. The last state removes the entity and moves the level on to waitForWin, so that change
 * comes only after the whole sequence has played.
 */
#include "game/scripts/ShopOwnerField.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/scripts/StateHandlers.h"
#include "game/scripts/BurstShot.h"
#include "game/scripts/states/LevelStateScript.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& ShopOwnerField::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<ShopOwnerField> b("scripts::ShopOwnerField");
        b.base<brenvale::scripts::MonoBehaviour>();
        BV_STATE(b, wait);
        BV_STATE(b, walkIn);
        BV_STATE(b, shoot);
        BV_STATE(b, greet);
        BV_STATE(b, walkOut);
        return b.build();
    }();
    return info;
}

void ShopOwnerField::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    shotsLeft_ = kShots;
    setState("wait");
}

// Zero without a drawn sprite; the places at -width and -2 * width then both fall on x 0.
double ShopOwnerField::width() const {
    return spriteRenderer && spriteRenderer->drawable ? spriteRenderer->drawable->rect.width : 0;
}

void ShopOwnerField::moveTo(double x, double y) {
    if (!transform) return;
    transform->x = x;
    transform->y = y;
}

void ShopOwnerField::FSM_I_wait() {
    moveTo(-2 * width(), kStandY);
    timer_ = kWaitTime;
}

void ShopOwnerField::FSM_U_wait() {
    timer_ -= BrenApp::timeStep;
    if (timer_ < 0) setState("walkIn");
}

void ShopOwnerField::FSM_I_walkIn() {
    moveTo(-width(), kStandY);
    animate("walk", true);
}

void ShopOwnerField::FSM_U_walkIn() {
    if (!transform) return;
    transform->x += kWalkSpeed * BrenApp::timeStep;
    if (transform->x > kFiringX) setState("shoot");
}

void ShopOwnerField::FSM_I_shoot() {
    animate("shoot", true);
    // 80 shots of 0.15 s make 12 s. shotsLeft_ is filled in init, not here, so the two counts
    // match because this state is entered once.
    timer_ = kShots * kShotDelay;
}

void ShopOwnerField::FSM_U_shoot() {
    timer_ -= BrenApp::timeStep;
    // The first shot goes out once timer_ drops below 79 * 0.15 = 11.85, the last once it drops
    // below 0. At most one is fired per update, so after a long frame the burst catches up over
    // the next updates and still fires all 80.
    if (timer_ >= (shotsLeft_ - 1) * kShotDelay) return;
    fire();
    if (--shotsLeft_ <= 0) setState("greet");
}

void ShopOwnerField::fire() {
    const double x = transform ? transform->x : 0;
    const double y = transform ? transform->y : 0;
    burstShot(*this, entity, x, y - 63, y - 63, kSpread, kShotDamage);
}

void ShopOwnerField::FSM_I_greet() {
    animate("greet", true);
    if (transform) transform->mirror = true;
    timer_ = kGreetTime;
}

void ShopOwnerField::FSM_U_greet() {
    timer_ -= BrenApp::timeStep;
    if (timer_ < 0) setState("walkOut");
}

void ShopOwnerField::FSM_I_walkOut() {
    animate("walk", true);
    if (transform) transform->mirror = true;
}

void ShopOwnerField::FSM_U_walkOut() {
    if (!transform) return;
    transform->x -= kWalkSpeed * BrenApp::timeStep;
    if (transform->x >= -width()) return;
    kill();
    states::LevelStateScript::changeState("waitForWin");
}

}  // namespace game::scripts
