#include "game/scripts/GardenObject.h"

#include <algorithm>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/DayStatus.h"
#include "game/scripts/AttackerOperations.h"
#include "game/scripts/BasicAttacker.h"
#include "game/scripts/BodyPlacement.h"
#include "game/scripts/states/LevelStateScript.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::components::Transform;
using brenvale::utils::Random;
using states::LevelStateScript;

const platform::reflect::ClassInfo& GardenObject::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<GardenObject> b("scripts::GardenObject");
        b.base<brenvale::scripts::MonoBehaviour>().field("gardenNum", &GardenObject::gardenNum);
        BV_STATE(b, taken);
        BV_STATE(b, thrown);
        BV_STATE(b, thrownFar);
        BV_STATE(b, idle);
        BV_STATE(b, attract);
        BV_STATE(b, backToGarden);
        return b.build();
    }();
    return info;
}

void GardenObject::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    // A carrier named before the vegetable joined the engine stays its carrier.
    setState("taken");
}

void GardenObject::destruct() {
    leaveCarrier();
    MonoBehaviour::destruct();
    carrier_.reset();
}

BasicAttacker* GardenObject::carrier() const {
    const EntityPtr by = carrier_.lock();
    const auto behaviour = by ? by->get<brenvale::components::Behaviour>() : nullptr;
    auto* const attacker =
        behaviour ? dynamic_cast<BasicAttacker*>(behaviour->script_class().get()) : nullptr;
    // A pooled carrier keeps its entity: it holds this one only while its hands say so.
    return attacker && attacker->carried() && attacker->carried().get() == entity.get() ? attacker : nullptr;
}

void GardenObject::leaveCarrier() {
    if (BasicAttacker* const by = carrier()) by->forgetGardenObject();
    carrier_.reset();
}

bool GardenObject::isLying() const {
    const std::string now = getState();
    return now == "idle" || now == "attract";
}

void GardenObject::release(bool far) {
    carrier_.reset();
    setState(far ? "thrownFar" : "thrown");
}

void GardenObject::pickup(const EntityPtr& by) {
    // Never in two pairs of hands: an earlier carrier lets go.
    if (!by || by != carrier_.lock()) leaveCarrier();
    carrier_ = by;
    setState("taken");
}

void GardenObject::sonicSteal() {
    leaveCarrier();
    setState("sonicSteal");
}

void GardenObject::backToGarden() {
    leaveCarrier();
    setState("backToGarden");
}

void GardenObject::fly(double toX, double toY) {
    const double fromX = transform ? transform->x : 0;
    const double fromY = transform ? transform->y : 0;
    flightLeft_ = kFlightTime;
    const double steps = kFlightTime / BrenApp::timeStep;
    stepX_ = (toX - fromX) / steps;
    stepY_ = (toY - fromY) / steps;
    toX_ = toX;
    toY_ = toY;
}

bool GardenObject::flightStep() {
    flightLeft_ -= BrenApp::timeStep;
    // The countdown in steps of 1/30 s ends a tick after the last whole step: the flight lands
    // on its target, not a step beyond it.
    const bool landed = flightLeft_ <= 0;
    if (entity && transform)
        placeBody(*entity, landed ? toX_ : transform->x + stepX_, landed ? toY_ : transform->y + stepY_);
    return landed;
}

void GardenObject::FSM_U_taken() {
    // Let go without a throw (its carrier stunned or gone): it falls rather than hang in the air.
    // The harvest's vegetables never had a carrier.
    if (!carrier_.expired() && !carrier()) release();
}

namespace {

double thrownY(const FieldParams& field, double y) {
    return std::clamp(y - 75 + 150 * Random::next(), field.fieldTop, field.fieldBottom);
}

}  // namespace

void GardenObject::FSM_I_thrown() {
    const FieldParams& field = App::current().tables().field;
    const double x = transform ? transform->x : 0;
    const double y = transform ? transform->y : 0;
    const double toX = std::clamp(x - 50 - 100 * Random::next(), field.fieldLeft, field.fieldRight);
    fly(toX, thrownY(field, y));
}

void GardenObject::FSM_U_thrown() {
    if (flightStep()) setState("idle");
}

void GardenObject::FSM_I_thrownFar() {
    const FieldParams& field = App::current().tables().field;
    fly(kFarX, thrownY(field, transform ? transform->y : 0));
}

void GardenObject::FSM_U_thrownFar() {
    if (flightStep()) setState("idle");
}

void GardenObject::FSM_I_idle() {
    offerTimer_ = kOfferEvery;
}

void GardenObject::FSM_U_idle() {
    offerTimer_ -= BrenApp::timeStep;
    if (offerTimer_ <= 0) setState("attract");
}

void GardenObject::FSM_I_attract() {
    const double x = transform ? transform->x : 0;
    const double y = transform ? transform->y : 0;
    const EntityPtr self = entity;
    AttackerOperations::firstIn(
        x - kOfferHalfWidth, y - kOfferHalfHeight, x + kOfferHalfWidth, y + kOfferHalfHeight,
        [&self](const EntityPtr&, AttackerOperations& attacker) { return attacker.getGardenObject(self); });
    // An attacker that accepted may have picked it up at once; only a lying one waits again.
    if (getState() == "attract") setState("idle");
}

void GardenObject::FSM_I_backToGarden() {
    const auto& plots = LevelStateScript::gardens();
    const size_t plot = static_cast<size_t>(std::clamp<int32_t>(gardenNum, 0, LevelStateScript::kPlots - 1));
    const auto at = plots[plot] ? plots[plot]->get<Transform>() : nullptr;
    fly(at ? at->x : (transform ? transform->x : 0), at ? at->y : (transform ? transform->y : 0));
}

void GardenObject::FSM_U_backToGarden() {
    if (!flightStep()) return;
    const size_t plot = static_cast<size_t>(std::clamp<int32_t>(gardenNum, 0, LevelStateScript::kPlots - 1));
    DayStatus status(*gameConfig);
    status.setGarden(plot, status.garden(plot) + 1);
    LevelStateScript::updateGardenObjects();
    kill();
}

}  // namespace game::scripts
