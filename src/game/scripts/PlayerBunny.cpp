/*
 * Drives the player's figure through a day by states, with touches and keys as input. After init
 * it waits until changeState starts "init", which collects the owned guns and launchers and walks
 * the figure in; idle and walk then read the touches for moving and firing. A gun answers a shot
 * through fireCallback, which may start the recoil and the walk back. Gun changes are only noted
 * when asked for and are made in update, once state and weapon allow. The selected gun is drawn by
 * renderHandler, while the gun entities themselves stay transparent.
 */
#include "game/scripts/PlayerBunny.h"

#include <algorithm>
#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/InputHandler.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/App.h"
#include "game/PlayerRecord.h"
#include "game/scripts/BodyPlacement.h"
#include "game/scripts/HudGunButton.h"
#include "game/scripts/Weapon.h"
#include "game/systems/ui/ClickableSystem.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::components::MobileTouch;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;

PlayerBunny* PlayerBunny::instance = nullptr;

namespace {

// Where the selected gun sits against the bunny, and where the others are parked.
constexpr double kGunDX = 20;
constexpr double kGunDY = -20;
constexpr double kParkDY = 10;

}  // namespace

const platform::reflect::ClassInfo& PlayerBunny::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<PlayerBunny> b("scripts::PlayerBunny");
        b.base<brenvale::scripts::MonoBehaviour>()
            .field("speed", &PlayerBunny::speed)
            .field("recoil_speed", &PlayerBunny::recoil_speed)
            .field("diffY", &PlayerBunny::diffY);
        BV_STATE(b, init);
        BV_STATE(b, wait);
        BV_STATE(b, idle);
        BV_STATE(b, walk);
        BV_STATE(b, recoil);
        BV_STATE(b, recoilReturn);
        BV_STATE(b, frozen);
        BV_STATE(b, returnToPlace);
        BV_STATE(b, win);
        BV_STATE(b, lose);
        return b.build();
    }();
    return info;
}

// The fields are reset before the base call because that call already enters the "init" state,
// whose handlers must find started_ false. Only a later "init" builds the guns.
void PlayerBunny::init(const EntityPtr& joined) {
    instance = this;
    bLost_ = false;
    started_ = false;
    gun_ = "none";
    bNeedToSwitch_ = false;
    MonoBehaviour::init(joined);
    started_ = true;
    setState("wait");
}

void PlayerBunny::destruct() {
    // Another bunny may have registered itself since, and its pointer must survive this one's end.
    if (instance == this) instance = nullptr;
    for (const auto& [name, e] : gunEntities_) kill(e);
    gunEntities_.clear();
    gunsLoop_.clear();
    partnersLoop_.clear();
    MonoBehaviour::destruct();
}

double PlayerBunny::x() const {
    return transform ? transform->x : 0;
}
double PlayerBunny::y() const {
    return transform ? transform->y : 0;
}
void PlayerBunny::moveTo(double px, double py) {
    if (entity) placeBody(*entity, px, py);
}
double PlayerBunny::fieldTop() const {
    return App::current().tables().field.fieldTop + diffY;
}
double PlayerBunny::fieldBottom() const {
    return App::current().tables().field.fieldBottom + diffY;
}

// The recoil states and returnToPlace are not listed: a gun asked for during them is remembered
// and changed once the bunny is idle or walking.
bool PlayerBunny::refusing() const {
    const std::string state = getState();
    return state == "win" || state == "lose" || state == "wait" || state == "init" || state == "frozen";
}

bool PlayerBunny::switchGunHandler(const std::string& requested) {
    if (refusing()) return false;
    // Only the latest request is kept; a new one replaces one still waiting.
    nextGun_ = requested;
    bNeedToSwitch_ = true;
    return true;
}

bool PlayerBunny::spawnPartnerHandler(const std::string& partner) {
    if (refusing()) return false;
    // The result tells that the state allowed the request, not that a launcher was found or was
    // ready.
    if (Weapon* const launcher = weapon(partner))
        launcher->fire([this](double t, double f, bool a) { fireCallback(t, f, a); });
    return true;
}

void PlayerBunny::fireCallback(double recoilTime, double recoilForce, bool animate) {
    if (recoilTime == 0) return;
    recoilTimeout_ = recoilTime;
    recoilForce_ = recoilForce;
    bAnimateRecoil_ = animate;
    setState("recoil");
}

// Null for "none", for a name without an entity and for a script that is no Weapon, so callers
// test the result.
Weapon* PlayerBunny::weapon(const std::string& name) const {
    const auto found = gunEntities_.find(name);
    if (found == gunEntities_.end()) return nullptr;
    const auto behaviour = found->second->get<brenvale::components::Behaviour>();
    return behaviour ? dynamic_cast<Weapon*>(behaviour->script_class().get()) : nullptr;
}

void PlayerBunny::update() {
    if (refusing() || !inputHandler) return;
    const std::string state = getState();
    // A request stays pending until this passes, for example while a pistol is reloading. With no
    // weapon in hand nothing can hold it back.
    if (bNeedToSwitch_ && (state == "idle" || state == "walk")) {
        Weapon* const held = weapon(gun_);
        if (!held || held->canSwitch()) {
            if (nextGun_ != gun_) {
                setupGun(nextGun_);
            } else {
                // Asking for the gun in hand cancels the request; the buttons pressed meanwhile
                // take presses again.
                HudGunButton::updateSelection(gun_);
            }
            bNeedToSwitch_ = false;
        }
    }
    // The keys count owned guns, not table rows: with only the first and third guns owned, the
    // second key selects the third gun. Being read after the switch above, a key takes effect in a
    // later update at the earliest.
    const auto& keys = inputHandler->keys;
    for (size_t i = 0; i < gunKeys.size(); ++i)
        if (keys[static_cast<size_t>(gunKeys[i])] == 1 && i < gunsLoop_.size())
            switchGunHandler(gunsLoop_[i]);
    for (size_t i = 0; i < partnersKeys.size(); ++i)
        if (keys[static_cast<size_t>(partnersKeys[i])] == 1 && i < partnersLoop_.size())
            spawnPartnerHandler(partnersLoop_[i]);
}

const MobileTouch* PlayerBunny::firstTouch(bool move) const {
    // A clickable under the press hides every touch, those for moving included.
    if (!inputHandler || systems::ui::ClickableSystem::topMost()) return nullptr;
    for (const MobileTouch& touch : inputHandler->mobileTouches) {
        if (!touch.active) continue;
        if (move ? touch.x < kStripRight : touch.x > kStripRight) return &touch;
    }
    return nullptr;
}

// Called on each update of idle and walk, so a held touch keeps asking and the weapon itself sets
// the rate. The recoil states don't call it, which stops shots until the bunny is back.
void PlayerBunny::fire() {
    if (!firstTouch(false)) return;
    if (Weapon* const held = weapon(gun_))
        held->fire([this](double t, double f, bool a) { fireCallback(t, f, a); });
}

// Hides and parks every gun and launcher, the selected one too; renderHandler places that one
// again for each draw. The name "none" matches no entity and so leaves the hands empty.
void PlayerBunny::setupGun(const std::string& name) {
    gun_ = name;
    for (const auto& [key, e] : gunEntities_) {
        if (const auto sprite = e->get<SpriteRenderer>()) sprite->alpha = 0;
        if (const auto t = e->get<Transform>()) {
            t->x = x() + kGunDX;
            t->y = y() + kParkDY;
        }
    }
    HudGunButton::updateSelection(name);
}

void PlayerBunny::renderHandler(const EntityPtr&, const EntityPtr& camera) {
    if (gun_ == "none" || !camera) return;
    const auto found = gunEntities_.find(gun_);
    if (found == gunEntities_.end()) return;
    const auto t = found->second->get<Transform>();
    const auto sprite = found->second->get<SpriteRenderer>();
    const auto view = camera->get<Transform>();
    if (!t || !sprite || !view) return;
    t->x = x() + kGunDX;
    t->y = y() + (spriteRenderer ? spriteRenderer->localCOM().y : 0) + kGunDY;
    // Opaque only for this one call, so the gun appears through this draw and stays hidden
    // otherwise.
    sprite->alpha = 1;
    brenvale::systems::SpriteRendererSystem::addSpriteToBatch(sprite, t, camera, *view);
    sprite->alpha = 0;
}

void PlayerBunny::endAnimHandler(const EntityPtr&, const std::string&) {
    const std::string state = getState();
    // Also ends a walk clip that idle has let run out, and turns the single "lose" clip into
    // looping crying.
    if (state == "idle") animate("idle", true);
    if (state == "lose") animate("cry", true);
}

// May pass the standing place by less than one step: at 1/60 s a step is about 3.3 px, so the walk
// ends between 50 and 53.4.
bool PlayerBunny::walkRight() {
    const double next = x() + kWalkInSpeed * BrenApp::timeStep;
    moveTo(next, y());
    return next >= kStandX;
}

void PlayerBunny::FSM_I_wait() {
    gun_ = "none";
    animate("idle", true);
}

void PlayerBunny::FSM_I_init() {
    if (!started_) return;
    // The entities are made once and kept until destruct; entering this state again only selects
    // the pistol and walks.
    if (gunEntities_.empty()) {
        const PlayerRecord record(config->playerStats());
        const GameTables& tables = App::current().tables();
        gunsLoop_.clear();
        partnersLoop_.clear();
        for (size_t i = 0; i < tables.guns.size(); ++i)
            if (record.gun(i) > 0) gunsLoop_.push_back(tables.guns[i].id);
        for (size_t i = 0; i < tables.partners.size(); ++i)
            if (record.partner(i) > 0) partnersLoop_.push_back(tables.partners[i].id);
        auto take = [this](const std::string& prefab, const std::string& name) {
            // A prefab the pool can't give leaves its name in the loop without an entity, and
            // weapon() then returns null for it.
            if (const EntityPtr e = prefabManager->getFromPool(prefab)) {
                engine->addEntity(e);
                gunEntities_[name] = e;
            }
        };
        for (const std::string& name : gunsLoop_) take("gun_" + name, name);
        for (const std::string& name : partnersLoop_) take("flag_" + name, name);
    }
    setupGun("pistol");
    animate("walk", true);
}

void PlayerBunny::FSM_U_init() {
    if (started_ && walkRight()) setState("idle");
}

void PlayerBunny::FSM_I_idle() {
    // A walk clip in play is allowed to finish its cycle instead of being cut; endAnimHandler then
    // starts the idle loop.
    if (animation && animation->animatorState && animation->animatorState->label == "walk") {
        animation->bLoop = false;
    } else {
        animate("idle", true);
    }
}

void PlayerBunny::FSM_U_idle() {
    // A touch at the bunny's own height or outside the field starts no walk, which would otherwise
    // end at once or push against the bound.
    if (const MobileTouch* touch = firstTouch(true))
        if (touch->y != y() && touch->y > fieldTop() && touch->y < fieldBottom()) setState("walk");
    fire();
}

void PlayerBunny::FSM_I_walk() {
    // The walk clip may still be finishing after a short stop; looping it again avoids a restart
    // from its first frame.
    if (animation && animation->animatorState && animation->animatorState->label == "walk") {
        animation->bLoop = true;
    } else {
        animate("walk", true);
    }
}

void PlayerBunny::FSM_U_walk() {
    if (const MobileTouch* touch = firstTouch(true)) {
        if (touch->y != y()) {
            const double step = speed * BrenApp::timeStep;
            const double gap = touch->y - y();
            // The last step lands exactly on the touch: at 200 px/s and 1/60 s a step is about 3.3
            // px, so a gap of 2 is closed whole. That makes the exact comparisons below reliable.
            double next = std::abs(gap) <= step ? touch->y : y() + (gap > 0 ? step : -step);
            // A walk whose touch slides out of the field stops at the bound. The top must not lie
            // below the bottom, as std::clamp requires ordered limits.
            next = std::clamp(next, fieldTop(), fieldBottom());
            moveTo(x(), next);
            if (next == touch->y || next == fieldTop() || next == fieldBottom()) setState("idle");
        }
    } else {
        setState("idle");
    }
    // Comes last, so that a recoil the gun asks for during the call follows the change to idle
    // above and is not replaced by it.
    fire();
}

void PlayerBunny::FSM_I_recoil() {
    bAnimateRecoil_ ? animate("cannon") : animate("idle", true);
    recoilInitialX_ = x();
    // The recoil time is counted in time steps: 10 at a step of 1/60 s becomes about 0.17 seconds.
    // A force of 600 moves the bunny 10 px to the left in each such step.
    recoilTimer_ = recoilTimeout_ * BrenApp::timeStep;
}

void PlayerBunny::FSM_U_recoil() {
    recoilTimer_ -= BrenApp::timeStep;
    moveTo(x() - recoilForce_ * BrenApp::timeStep, y());
    if (recoilTimer_ < 0) setState("recoilReturn");
}

void PlayerBunny::FSM_I_recoilReturn() {
    animate("walk", true);
    // Pushed past the left edge, the bunny starts its return from fully outside, wherever the
    // recoil ended: with a width of 100 it walks in from -150.
    if (x() < 0) {
        const double width =
            spriteRenderer && spriteRenderer->drawable ? spriteRenderer->drawable->rect.width : 0;
        moveTo(-width - 50, y());
    }
}

void PlayerBunny::FSM_U_recoilReturn() {
    const double next = x() + recoil_speed * BrenApp::timeStep;
    if (next > recoilInitialX_) {
        // Set to the stored x rather than to the step's end, so repeated shots don't shift the
        // bunny.
        moveTo(recoilInitialX_, y());
        setState("idle");
    } else {
        moveTo(next, y());
    }
}

void PlayerBunny::FSM_I_frozen() {
    animate("frozen");
    // Only the gun in hand is dropped. A change asked for before the freeze stays pending and is
    // made after the return.
    setupGun("none");
    playSound(entity, "freezer");
    freezeTimer_ = kFreezeTime;
}

void PlayerBunny::FSM_U_frozen() {
    freezeTimer_ -= BrenApp::timeStep;
    if (freezeTimer_ >= 0) return;
    // A bunny frozen after losing goes back to the losing pose instead of taking up its gun.
    if (bLost_) {
        setState("lose");
        return;
    }
    setupGun("pistol");
    setState("returnToPlace");
}

void PlayerBunny::FSM_I_returnToPlace() {
    // A freeze can interrupt the walk-in or a recoil and leave the bunny left of its place; one
    // that already stands there goes straight to idle.
    if (x() < kStandX) {
        animate("walk", true);
    } else {
        setState("idle");
    }
}

void PlayerBunny::FSM_U_returnToPlace() {
    if (walkRight()) setState("idle");
}

void PlayerBunny::FSM_I_win() {
    setupGun("none");
    animate("win", true);
}

void PlayerBunny::FSM_I_lose() {
    // Kept until the next init, so that a later freeze can't bring the bunny back into play.
    bLost_ = true;
    setupGun("none");
    animate("lose");
}

}  // namespace game::scripts
