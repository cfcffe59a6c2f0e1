/*
 * Moves a partner by writing its Transform directly, and supplies the states and steps that the
 * derived partners combine. A walk in starts with enterFromLeft and advances one step per walkedIn
 * call until that returns true; the walkOut state mirrors the sprite, retraces the way and kills
 * the entity.
 */
#include "game/scripts/Partner.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/utils/GameConfig.h"
#include "game/App.h"
#include "game/PlayerRecord.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& Partner::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Partner>("scripts::Partner")
            .base<brenvale::scripts::MonoBehaviour>()
            .build();
    return info;
}

// The position in the partners table is also the index in the player record. An unknown name or a
// missing config gives 0, the same as a partner not owned.
int32_t Partner::levelOf(const std::string& partner) {
    if (!BrenApp::config) return 0;
    const auto& partners = App::current().tables().partners;
    for (size_t i = 0; i < partners.size(); ++i)
        if (partners[i].id == partner) return PlayerRecord(BrenApp::config->playerStats()).partner(i);
    return 0;
}

double Partner::x() const {
    return transform ? transform->x : 0;
}
double Partner::y() const {
    return transform ? transform->y : 0;
}
const std::string& Partner::label() const {
    // Static because the function returns a reference, which must outlive the call when there is
    // no animation.
    static const std::string none;
    return animation && animation->animatorState ? animation->animatorState->label : none;
}
double Partner::width() const {
    // Zero until a drawable is set, in which case the off-screen positions below fall on x = 0.
    return spriteRenderer && spriteRenderer->drawable ? spriteRenderer->drawable->rect.width : 0;
}
void Partner::moveTo(double toX, double toY) {
    if (!transform) return;
    transform->x = toX;
    transform->y = toY;
}
void Partner::moveBy(double dx, double dy) {
    moveTo(x() + dx, y() + dy);
}
void Partner::mirror(bool mirrored) {
    if (transform) transform->mirror = mirrored;
}

void Partner::enterFromLeft(double atY) {
    mirror(false);
    // A sprite 120 wide starts at x = -120.
    moveTo(-width(), atY);
    animate("walk", true);
}

bool Partner::walkedIn(double stopX) {
    // At a timeStep of 0.02 this is 6 px a step, so the partner stops up to one step beyond stopX.
    moveBy(kWalkSpeed * BrenApp::timeStep, 0);
    return x() > stopX;
}

void Partner::walkAfter(const std::string& label) {
    // The test keeps a walk that is already looping from being started again.
    if (label != "walk") animate("walk", true);
}

void Partner::FSM_I_preShoot() {
    animate("pre_shoot");
}

// No timer is involved: the change of the animation's label to "walk" is the sign that the wind-up
// has ended.
void Partner::FSM_U_preShoot() {
    if (label() == "walk") setState("shoot");
}

void Partner::FSM_I_walkOut() {
    mirror(true);
    animate("walk", true);
}

void Partner::FSM_U_walkOut() {
    moveBy(-kWalkSpeed * BrenApp::timeStep, 0);
    // The same distance that hid it on entry: a sprite 120 wide goes once x is below -120.
    if (x() < -width()) kill();
}

}  // namespace game::scripts
