/*
 * Runs a garden thief as a state machine. It walks in from the right, beats down a standing wall,
 * digs a vegetable out of the nearest plot and carries it off the right edge, then walks in again.
 * FSM_I_ methods set a state up and FSM_U_ methods advance it tick by tick; those waiting for a
 * one-shot animation look for the "idle" label that endAnimHandler puts in its place. Hits go out
 * through the health signals and come back to healthIsChangedHandler, which chooses between
 * knock-back and death. gardenObject is the vegetable in hand, gardenObjectOnGround the one it is
 * heading for.
 */
#include "game/scripts/BasicAttacker.h"

#include <cmath>
#include <cstdlib>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/DayStatus.h"
#include "game/components/Health.h"
#include "game/scripts/BodyPlacement.h"
#include "game/scripts/DamageSource.h"
#include "game/scripts/GardenObject.h"
#include "game/scripts/states/LevelStateScript.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::objects::Point;
using brenvale::objects::Rectangle;
using brenvale::utils::Random;
using game::components::Health;
using states::LevelStateScript;

namespace {

constexpr double kOneShotFrameTime = 0.033;
constexpr double kDeadFrameTime = 0.066;
constexpr const char* kGardenPrefab = "garden_object";
constexpr const char* kWallPrefab = "the_wall";

// Static objects, because frame() and frameOffset() return references that must outlive the call.
const Rectangle kNoFrame{};
const Point kNoOffset{};

void setAlpha(const BasicAttacker::EntityPtr& e, double alpha) {
    if (const auto sprite = e ? e->get<SpriteRenderer>() : nullptr) sprite->alpha = alpha;
}

// Null for a missing entity, one without a script, or a script that is no vegetable's.
GardenObject* vegetableScript(const BasicAttacker::EntityPtr& e) {
    const auto behaviour = e ? e->get<brenvale::components::Behaviour>() : nullptr;
    return behaviour ? dynamic_cast<GardenObject*>(behaviour->script_class().get()) : nullptr;
}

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
        // These names are the strings setState is given, so renaming a state means changing its
        // callers too.
        BV_STATE(b, walk);
        BV_STATE(b, checkWall);
        BV_STATE(b, attackWall);
        BV_STATE(b, getGarden);
        BV_STATE(b, steal);
        BV_STATE(b, return );
        BV_STATE(b, returnEmpty);
        BV_STATE(b, getGardenObject);
        BV_STATE(b, stealObject);
        BV_STATE(b, damage);
        BV_STATE(b, damageOut);
        BV_STATE(b, damageOnReturn);
        BV_STATE(b, damageOnReturnOut);
        BV_STATE(b, stunned);
        BV_STATE(b, flee);
        BV_STATE(b, dead);
        return b.build();
    }();
    return info;
}

void BasicAttacker::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    garden.reset();
    gardenObject.reset();
    gardenObjectOnGround.reset();
    damagedTimer = 0;
    stunTimer = 0;
    // A separate transform for drawing the vegetable in the hands, so that its own Transform stays
    // untouched by rendering.
    fruitTransform_ = std::make_shared<Transform>();
    if (const auto health = joined->get<Health>())
        listen(health, health->healthIsChangedSignal, &BasicAttacker::healthIsChangedHandler);
    // Comes last: entering the state runs FSM_I_walk, which relies on the set-up above.
    setState("walk");
}

void BasicAttacker::destruct() {
    // A carrier leaving the engine lets go; the vegetable, if it stays, falls by itself.
    forgetGardenObject();
    MonoBehaviour::destruct();
    garden.reset();
    gardenObjectOnGround.reset();
    fruitTransform_.reset();
}

// ---- geometry

const std::string& BasicAttacker::state() const {
    static const std::string none;
    return fsm ? fsm->state() : none;
}

const std::string& BasicAttacker::label() const {
    static const std::string none;
    return animation && animation->animatorState ? animation->animatorState->label : none;
}

// Without an animation the label is empty, which does not count as idle, so states waiting for
// this stay where they are.
bool BasicAttacker::animationIsIdle() const {
    return label() == "idle";
}

double BasicAttacker::x() const {
    return transform ? transform->x : 0;
}
double BasicAttacker::y() const {
    return transform ? transform->y : 0;
}
double BasicAttacker::cy() const {
    return y() + (spriteRenderer ? spriteRenderer->localCOM().y : 0);
}
const Rectangle& BasicAttacker::frame() const {
    return spriteRenderer && spriteRenderer->drawable ? spriteRenderer->drawable->rect : kNoFrame;
}
const Point& BasicAttacker::frameOffset() const {
    return spriteRenderer && spriteRenderer->drawable ? spriteRenderer->drawable->offset : kNoOffset;
}
// The lower corner on the side it faces. At (100, 200) with a 40 by 60 frame and offset (-20,
// -30), that is (80, 230) facing left and (120, 230) facing right.
Point BasicAttacker::grabPoint() const {
    const double reach = frame().width + frameOffset().x;
    return {facingRight() ? x() + reach : x() - reach, y() + frame().height + frameOffset().y};
}
bool BasicAttacker::facingRight() const {
    // The unmirrored picture looks left, so mirror means facing right.
    return transform && transform->mirror;
}
void BasicAttacker::face(bool right) {
    if (transform) transform->mirror = right;
}
void BasicAttacker::moveBy(double dx, double dy) {
    if (entity) placeBody(*entity, x() + dx, y() + dy);
}
bool BasicAttacker::outOnTheRight() const {
    // Half a frame past the edge: with the edge at 800 and a frame 60 wide, x must exceed 830.
    return x() > App::current().tables().field.fieldRight + frame().width / 2;
}

// Moves the grab point, not the origin, towards the goal and returns true on arrival, without
// moving in that tick.
bool BasicAttacker::headFor(const Point& to) {
    const Point from = grabPoint();
    const double vx = to.x - from.x;
    const double vy = to.y - from.y;
    const double length = std::hypot(vx, vy);
    const double step = moveSpeed * BrenApp::timeStep;
    if (length <= step + kArrival) return true;
    // Covers two steps a tick, twice the walking speed: with a step of 1 and 10 to go, 8 remain.
    // Passing the goal is harmless, as less than one step is then left and the next tick counts as
    // arrival.
    moveBy(vx * 2 * step / length, vy * 2 * step / length);
    return false;
}

BasicAttacker::EntityPtr BasicAttacker::standingWall() const {
    // A wall that has just fallen waits for the end of the frame to leave; nobody hits it again.
    EntityPtr wall = prefabManager ? prefabManager->getPrefabOnStage(kWallPrefab) : nullptr;
    const auto health = wall ? wall->get<Health>() : nullptr;
    return health && health->curHealth > 0 ? wall : nullptr;
}

void BasicAttacker::walkOn() {
    // Facing is the memory of which way it was going before the interruption.
    setState(facingRight() ? "returnEmpty" : "walk");
}

// ---- the carried vegetable

GardenObject* BasicAttacker::carriedScript() const {
    return vegetableScript(gardenObject);
}

void BasicAttacker::forgetGardenObject() {
    // Undoes the zero alpha set by carry, or the vegetable would stay invisible on the ground.
    // Empty hands are fine here.
    setAlpha(gardenObject, 1);
    gardenObject.reset();
}

void BasicAttacker::releaseGardenObject(bool far) {
    // Fetched first, because the script is found through gardenObject, which the next call clears.
    GardenObject* const vegetable = carriedScript();
    forgetGardenObject();
    if (vegetable) vegetable->release(far);
}

void BasicAttacker::deliverGardenObject() {
    // This copy keeps the vegetable at hand after forgetGardenObject has dropped the member. With
    // empty hands nothing is counted or removed.
    const EntityPtr vegetable = gardenObject;
    GardenObject* const script = carriedScript();
    forgetGardenObject();
    if (!vegetable) return;
    if (script) LevelStateScript::gardenObjectStolen(script->gardenNum);
    kill(vegetable);
}

void BasicAttacker::carry(const EntityPtr& vegetable) {
    // Set before the script is looked up, since carriedScript reads this member.
    gardenObject = vegetable;
    // Seen only in the carrier's hands, drawn with it.
    setAlpha(vegetable, 0);
    if (GardenObject* const script = carriedScript()) script->pickup(entity);
}

// Takes one vegetable out of the plot and into the hands. The plot must be a valid index holding
// at least one, which FSM_U_steal checks first; when the pool gives nothing, the stock stays as it
// was.
void BasicAttacker::dig(int32_t plot) {
    const EntityPtr vegetable = prefabManager->getFromPool(kGardenPrefab);
    if (!vegetable) return;
    const EntityPtr& bed = garden;
    const auto bedAnimation = bed ? bed->get<Animation>() : nullptr;
    const auto look = vegetable->get<Animation>();
    // The new vegetable takes on the look the bed is showing, by playing the animation of the same
    // label.
    if (bedAnimation && bedAnimation->animatorState && look)
        brenvale::systems::AnimationSystem::playAnim(*look, bedAnimation->animatorState->label, false);
    placeBody(*vegetable, x(), y() - frame().height - frameOffset().y);
    // The plot number has to be on the vegetable by the time it is delivered, as the theft is
    // reported with it.
    if (GardenObject* const script = vegetableScript(vegetable)) script->gardenNum = plot;
    carry(vegetable);
    engine->addEntity(vegetable);
    DayStatus status(*gameConfig);
    // The stock is lowered before updateGardenObjects is called, so that call comes after the new
    // count is stored.
    status.setGarden(static_cast<size_t>(plot), status.garden(static_cast<size_t>(plot)) - 1);
    LevelStateScript::updateGardenObjects();
}

bool BasicAttacker::lostSightOfGardenObject() const {
    const EntityPtr& vegetable = gardenObjectOnGround;
    if (!vegetable || !engine->contains(vegetable)) return true;
    const auto at = vegetable->get<Transform>();
    const GardenObject* const script = vegetableScript(vegetable);
    // An exact comparison is enough: gardenObjectX is a copy of this coordinate, so the slightest
    // horizontal move counts as lost.
    return !at || at->x != gardenObjectX || !script || !script->isLying();
}

void BasicAttacker::update() {
    if (!gardenObject) return;
    // Taken out of the engine by someone else: it is no longer in these hands.
    if (!engine->contains(gardenObject)) return gardenObject.reset();
    // The hidden vegetable follows its carrier each tick, so when let go it starts from here and
    // not from where it was picked up.
    placeBody(*gardenObject, x(), y() - frame().height - frameOffset().y);
}

void BasicAttacker::renderHandler(const EntityPtr&, const EntityPtr& camera) {
    if (!gardenObject || !camera) return;
    const auto sprite = gardenObject->get<SpriteRenderer>();
    if (!sprite) return;
    // In this state the vegetable is made visible and left to the ordinary drawing.
    if (in("shield")) {
        sprite->alpha = 1;
        return;
    }
    const auto view = camera->get<Transform>();
    const auto viewport = camera->get<brenvale::components::Viewport>();
    if (!view || !viewport || !fruitTransform_) return;
    fruitTransform_->x = x() + fruitDX;
    // With the centre at 200, a frame 60 high and fruitHeight 10, the vegetable is drawn at y 150.
    fruitTransform_->y = cy() - frame().height + fruitHeight;
    // The carrier waits in the batch; drawn first, it stays behind the vegetable in its hands.
    brenvale::systems::SpriteRendererSystem::endBatch(camera, *view);
    sprite->alpha = 1;
    brenvale::systems::SpriteRendererSystem::basicRender(*fruitTransform_, *sprite, *view, *viewport);
    // Hidden again at once, so that the ordinary sprite pass does not draw it a second time at its
    // own position.
    sprite->alpha = 0;
}

void BasicAttacker::endAnimHandler(const EntityPtr&, const std::string& label) {
    // These labels stay as they are: "dead" must remain for FSM_U_dead to see it paused, and
    // "damage" holds until its timer runs out.
    if (label == "dead" || label == "idle" || label == "damage" || label == "shield") return;
    animate("idle", true);
}

// ---- operations of the day's other scripts

void BasicAttacker::bulletCollision(const EntityPtr& hitter) {
    if (in("dead") || !hitter || !entity) return;
    const DamageSource* const source = DamageSource::of(*hitter);
    const auto health = entity->get<Health>();
    // Health is not touched here; the signal asks for the change. A hitter that is no damage
    // source has no effect.
    if (source && health) health->changeHealthSignal.dispatch(entity, source->hitDamage());
}

bool BasicAttacker::getGardenObject(const EntityPtr& vegetable) {
    // One vegetable at a time: a carrier refuses every other.
    if (!vegetable || gardenObject) return false;
    const auto at = vegetable->get<Transform>();
    if (!at) return false;
    // Accepts what lies ahead only. Walking left at x 300, it takes a vegetable at 250 and refuses
    // one at 350; returning empty, it is the reverse.
    const bool accepted = (in("walk") && at->x <= x()) || (in("returnEmpty") && at->x >= x());
    if (!accepted) return false;
    gardenObjectOnGround = vegetable;
    setState("getGardenObject");
    return true;
}

void BasicAttacker::sonicSteal() {
    // The hedgehog takes the vegetable; one its sweep misses falls by itself.
    forgetGardenObject();
    // A stunned attacker is not stunned afresh, so repeated sweeps do not prolong the stun.
    if (!in("dead") && !in("stunned") && !in("flee") && !in("ko")) setState("stunned");
}

void BasicAttacker::loseGardenObject(bool far) {
    // Empty hands end it here, so an attacker carrying nothing keeps its state.
    if (!gardenObject) return;
    releaseGardenObject(far);
    if (!in("dead") && !in("ko")) setState("walk");
}

void BasicAttacker::flee() {
    // Interrupts all states but death. A carried vegetable is kept and leaves with the attacker.
    if (!in("dead") && !in("flee")) setState("flee");
}

void BasicAttacker::healthIsChangedHandler(const EntityPtr&, double amount) {
    const auto health = entity ? entity->get<Health>() : nullptr;
    if (!health) return;
    if (Random::next() < 0.2) {
        addSFX("damageText", x() + frame().width / 8, cy() - frame().height);
        // The cast drops the fraction: a draw of 0.5 gives 1.5 and so "wall1".
        playSound(entity, "wall" + std::to_string(static_cast<int>(3 * Random::next())));
    }
    // Death is settled before anything else, so a fatal hit also ends a flight or a stun.
    if (diesOf(amount)) return;
    if (in("flee") || in("stunned")) return hitSound();
    // Healing and attackers without a knock-back force do not interrupt the current state.
    if (amount <= 0 || damagedForce == 0) return;
    // A carrier gets its own damage states, which lead back to "return". From the others walkOn
    // follows, so a thief hit at a plot starts again with "walk" and the wall check.
    setState(in("return") || in("damageOnReturn") ? "damageOnReturn" : "damage");
}

bool BasicAttacker::diesOf(double amount) {
    const auto health = entity ? entity->get<Health>() : nullptr;
    // Dying as soon as what is left after a hit is no more than the hit.
    if (!health || health->curHealth - amount > 0) return false;
    // Reported as dying without entering the state again, which would restart the death animation.
    if (in("dead")) return true;
    if (gardenObject) releaseGardenObject();
    setState("dead");
    return true;
}

void BasicAttacker::hitSound() {
    playSound(entity, Random::next() < 0.5 ? "enemy_hit" : "bullet_collide");
}

// ---- states

void BasicAttacker::FSM_I_walk() {
    face(false);
    animate("walk", true, animMoveSpeed);
}

void BasicAttacker::FSM_U_walk() {
    moveBy(-moveSpeed * BrenApp::timeStep, 0);
    if (x() < App::current().tables().field.wallX) setState("checkWall");
}

void BasicAttacker::FSM_I_checkWall() {
    // The choice is made on entry, so this state needs no update of its own.
    setState(standingWall() ? "attackWall" : "getGarden");
}

void BasicAttacker::FSM_I_attackWall() {
    animate("attack", false, kOneShotFrameTime);
}

void BasicAttacker::FSM_U_attackWall() {
    if (!animationIsIdle()) return;
    // Looked up anew after each swing, since the wall may have fallen in the meantime, by this
    // attacker's last blow or otherwise.
    const EntityPtr wall = standingWall();
    if (!wall) return setState("getGarden");
    // The blow lands when the swing has ended, so the animation's length sets the rate of damage.
    if (const auto health = wall->get<Health>()) health->changeHealthSignal.dispatch(wall, damage);
    animate("attack", false, kOneShotFrameTime);
    playSound(entity, "rock_damage");
}

void BasicAttacker::FSM_I_getGarden() {
    // Coming from a walking state, the running animation goes on instead of starting over.
    if (label() != "walk") animate("walk", true, animMoveSpeed);
    garden = LevelStateScript::getNearestGarden(*entity);
    if (!garden) return setState("returnEmpty");
    const auto at = garden->get<Transform>();
    const auto bed = garden->get<SpriteRenderer>();
    const double reach = bed && bed->drawable ? bed->drawable->rect.width + bed->drawable->offset.x : 0;
    // The goal is the bed's right edge, where an attacker from the right arrives: a bed at x 100,
    // 80 wide with offset -40, gives 140.
    target = {at ? at->x + reach : 0, at ? at->y : 0};
}

void BasicAttacker::FSM_U_getGarden() {
    if (headFor(target)) setState("steal");
}

namespace {

// The plot's number, from the digit after "garden" in its id; -1 for none.
int32_t plotNumber(const BasicAttacker::EntityPtr& plot) {
    const auto props = plot ? plot->get<brenvale::components::EditorProperties>() : nullptr;
    if (!props || props->id.size() < 7 || props->id.rfind("garden", 0) != 0) return -1;
    // Index 6 is the character right after "garden". One digit is read, so "garden2" and
    // "garden25" both give 2.
    const int n = props->id[6] - '0';
    return n >= 0 && n < static_cast<int>(LevelStateScript::kPlots) ? n : -1;
}

bool plotHoldsVegetable(const platform::reflect::RecordPtr& gameConfig, int32_t plot) {
    return plot >= 0 && DayStatus(*gameConfig).garden(static_cast<size_t>(plot)) >= 1;
}

}  // namespace

void BasicAttacker::FSM_I_steal() {
    // The plot may have been emptied on the way here; getGarden then looks for another.
    if (!plotHoldsVegetable(gameConfig, plotNumber(garden))) return setState("getGarden");
    animate("steal", false, kOneShotFrameTime);
    playSound(entity, "stolen_bonus");
}

void BasicAttacker::FSM_U_steal() {
    if (!animationIsIdle()) return;
    const int32_t plot = plotNumber(garden);
    // Tested a second time, because another thief can take the last vegetable while the animation
    // plays.
    if (!plotHoldsVegetable(gameConfig, plot)) return setState("getGarden");
    dig(plot);
    setState("return");
}

void BasicAttacker::FSM_I_return() {
    animate("return", true, animReturnSpeed);
    face(true);
}

void BasicAttacker::FSM_U_return() {
    moveBy(returnSpeed * BrenApp::timeStep, 0);
    if (!outOnTheRight()) return;
    // Counted as stolen only once it is off the field; until then a hit or a roar can still win it
    // back.
    deliverGardenObject();
    face(false);
    setState("walk");
}

void BasicAttacker::FSM_I_returnEmpty() {
    animate("walk", true, animMoveSpeed);
    face(true);
}

void BasicAttacker::FSM_U_returnEmpty() {
    moveBy(moveSpeed * BrenApp::timeStep, 0);
    if (!outOnTheRight()) return;
    // Hands can be full here: a carrier hit during "damageOnReturnOut" goes through "damage" and
    // walkOn into this state with its vegetable.
    deliverGardenObject();
    face(false);
    setState("walk");
}

void BasicAttacker::FSM_I_getGardenObject() {
    const EntityPtr& vegetable = gardenObjectOnGround;
    const auto at = vegetable ? vegetable->get<Transform>() : nullptr;
    if (!at) return walkOn();
    // Remembered so that lostSightOfGardenObject can tell whether the vegetable has moved since.
    gardenObjectX = at->x;
    const auto sprite = vegetable->get<SpriteRenderer>();
    const double reach =
        sprite && sprite->drawable ? sprite->drawable->rect.width + sprite->drawable->offset.x : 0;
    target = {at->x + reach, at->y};
}

void BasicAttacker::FSM_U_getGardenObject() {
    // Checked each tick, since another attacker may reach the vegetable first.
    if (lostSightOfGardenObject()) {
        gardenObjectOnGround.reset();
        return walkOn();
    }
    if (headFor(target)) setState("stealObject");
}

void BasicAttacker::FSM_I_stealObject() {
    animate("steal", false, kOneShotFrameTime);
}

void BasicAttacker::FSM_U_stealObject() {
    if (!animationIsIdle()) return;
    // The vegetable can also vanish during the grab, so it is checked once more before it is
    // taken.
    if (gardenObject || lostSightOfGardenObject()) {
        gardenObjectOnGround.reset();
        return walkOn();
    }
    const EntityPtr vegetable = std::move(gardenObjectOnGround);
    gardenObjectOnGround.reset();
    carry(vegetable);
    setState("return");
}

void BasicAttacker::FSM_I_damage() {
    animate("damage", false, kOneShotFrameTime);
    hitSound();
    damagedTimer = damagedTime;
}

void BasicAttacker::FSM_U_damage() {
    // Pushes against the facing direction for a positive force: right while walking in, left while
    // returning empty.
    moveBy(damagedForce * BrenApp::timeStep * (facingRight() ? -1 : 1), 0);
    damagedTimer -= BrenApp::timeStep;
    if (damagedTimer < 0) setState("damageOut");
}

void BasicAttacker::FSM_I_damageOut() {
    animate("damageOut", false, kOneShotFrameTime);
}

void BasicAttacker::FSM_U_damageOut() {
    if (animationIsIdle()) walkOn();
}

void BasicAttacker::FSM_I_damageOnReturn() {
    animate("damage", false, kOneShotFrameTime);
    damagedTimer = damagedTime;
}

void BasicAttacker::FSM_U_damageOnReturn() {
    // Unlike the other knock-back this one ignores facing, so a positive force drives a carrier on
    // towards the right edge.
    moveBy(damagedForce * BrenApp::timeStep, 0);
    damagedTimer -= BrenApp::timeStep;
    if (damagedTimer < 0) setState("damageOnReturnOut");
}

void BasicAttacker::FSM_I_damageOnReturnOut() {
    animate("damageOut", false, kOneShotFrameTime);
}

void BasicAttacker::FSM_U_damageOnReturnOut() {
    if (animationIsIdle()) setState("return");
}

void BasicAttacker::FSM_I_stunned() {
    // Turned left already, as the stun ends in "walk" even for one that was on its way out.
    face(false);
    animate("stunned", true, kOneShotFrameTime);
    stunTimer = kStunTime;
}

void BasicAttacker::FSM_U_stunned() {
    stunTimer -= BrenApp::timeStep;
    if (stunTimer < 0) setState("walk");
}

void BasicAttacker::FSM_I_flee() {
    face(true);
    animate("flee", true, animMoveSpeed);
}

void BasicAttacker::FSM_U_flee() {
    moveBy(kFleeSpeed * BrenApp::timeStep, 0);
    if (!outOnTheRight()) return;
    // Whatever it still holds leaves the field with it.
    deliverGardenObject();
    // It does not walk in again, unlike after the two return states.
    kill();
}

void BasicAttacker::FSM_I_dead() {
    animate("dead", false, kDeadFrameTime);
    playSound(entity, "knock_down");
}

void BasicAttacker::FSM_U_dead() {
    moveBy(damagedForce * BrenApp::timeStep, 0);
    // The end of the death animation is read from its pause, not from the "idle" label, which
    // endAnimHandler withholds for "dead".
    if (!animation || !animation->bPaused) return;
    addSFX("smoking", x(), cy());
    playSound(entity, "disappear", false, 0.5);
    kill();
}

}  // namespace game::scripts
