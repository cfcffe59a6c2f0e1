/*
 * Moves a partner through a zig-zag sweep, an optional stop to throw things back, and an exit to
 * the left. Each roll update first catches what lies in the square around it, then pulls the catch
 * closer, then moves and tests its turning points. captured_ carries the catch from roll to
 * returnObjects, which empties it from the back; with nothing caught, roll goes straight to
 * return.
 */
#include "game/scripts/Sonic.h"

#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/App.h"
#include "game/scripts/AttackerOperations.h"
#include "game/scripts/BodyPlacement.h"
#include "game/scripts/GardenObject.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::utils::PhysicsOperations;

namespace {

// Null when the entity has no behaviour or its script is of another type. The pointer does not own
// the script.
GardenObject* vegetableOf(const platform::ecs::Entity& e) {
    const auto behaviour = e.get<brenvale::components::Behaviour>();
    return behaviour ? dynamic_cast<GardenObject*>(behaviour->script_class().get()) : nullptr;
}

}  // namespace

const platform::reflect::ClassInfo& Sonic::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<Sonic> b("scripts::Sonic");
        b.base<Partner>().field("area", &Sonic::area);
        BV_STATE(b, roll);
        BV_STATE(b, returnObjects);
        BV_STATE(b, return );
        return b.build();
    }();
    return info;
}

void Sonic::init(const EntityPtr& joined) {
    Partner::init(joined);
    // area must be set before roll is entered, because FSM_I_roll copies it into turnX_. A level
    // without a row keeps the value it had.
    if (const PartnerRow* row = App::current().tables().sonic.at(level())) area = row->area;
    setState("roll");
}

void Sonic::FSM_I_roll() {
    captured_.clear();
    direction_ = {kSpeed, kSpeed};
    turnX_ = area;
    turnY_ = target.y + kZigZag;
    mirror(false);
    moveTo(-width(), target.y);
    animate("walk", true);
}

void Sonic::sweep() {
    const double left = x() - kReach, right = x() + kReach, top = y() - kReach, bottom = y() + kReach;
    AttackerOperations::forEachIn(
        left, top, right, bottom,
        [](const EntityPtr&, AttackerOperations& attacker) { attacker.sonicSteal(); });
    // A catch queries nothing, so the query's own list is walked as it stands.
    for (const PhysicsOperations::BodyId body : PhysicsOperations::bodiesInAABB(left, bottom, right, top)) {
        const EntityPtr e = PhysicsOperations::entityOf(body);
        GardenObject* const vegetable = e ? vegetableOf(*e) : nullptr;
        // The square overlaps itself from update to update; skipping what is already in this state
        // keeps a vegetable from being listed twice.
        if (!vegetable || vegetable->getState() == "sonicSteal") continue;
        // Its carrier lets go of it, wherever the carrier stands.
        vegetable->sonicSteal();
        captured_.push_back(e);
    }
}

void Sonic::pull() {
    const double step = kSpeed * BrenApp::timeStep;
    for (const EntityPtr& e : captured_) {
        const auto at = e->get<brenvale::components::Transform>();
        if (!at || !engine->contains(e)) continue;
        const double dx = x() - at->x, dy = y() - at->y;
        const double distance = std::hypot(dx, dy);
        // The offset is divided by the distance below. With a step of 10 px and an offset of 30,
        // 40, the distance is 50 and the vegetable moves by 6, 8.
        if (distance == 0) continue;
        placeBody(*e, at->x + dx * step / distance, at->y + dy * step / distance);
    }
}

void Sonic::FSM_U_roll() {
    sweep();
    pull();
    const double dt = BrenApp::timeStep;
    moveBy(direction_.x * dt, direction_.y * dt);
    const double top = target.y - kZigZag, bottom = target.y + kZigZag;
    if (direction_.y > 0) {
        // The fixed limits 200 and 500 cut the zig-zag short near the edges: for a target at 480
        // it turns up past 500, not 530, and down again above 430.
        if (y() > 500 || y() > turnY_) {
            direction_.y = -kSpeed;
            turnY_ = top;
        }
    } else if (y() < 200 || y() < turnY_) {
        direction_.y = kSpeed;
        turnY_ = bottom;
    }
    if (direction_.x > 0) {
        if (x() > turnX_) {
            direction_.x = -direction_.x;
            turnX_ = kTurnBackX;
            mirror(true);
        }
    } else if (x() < kTurnBackX) {
        setState(captured_.empty() ? "return" : "returnObjects");
    }
}

void Sonic::FSM_I_returnObjects() {
    if (label() == "walk") animate("idle", true);
    throwTimer_ = kFirstThrow;
}

void Sonic::FSM_U_returnObjects() {
    throwTimer_ -= BrenApp::timeStep;
    if (throwTimer_ >= 0) return;
    // Tested only when the timer runs out, so the last throw gets its full pause: three catches
    // are thrown at about 0.1, 0.5 and 0.9 s, and the exit starts at about 1.3 s.
    if (captured_.empty()) return setState("return");
    animate("throw");
    const EntityPtr last = captured_.back();
    captured_.pop_back();
    // One that left the field meanwhile is not thrown.
    if (engine->contains(last))
        if (GardenObject* const vegetable = vegetableOf(*last)) vegetable->backToGarden();
    throwTimer_ = kThrowEvery;
}

void Sonic::FSM_I_return() {
    captured_.clear();
    animate("walk", true);
}

void Sonic::FSM_U_return() {
    moveBy(-kSpeed * BrenApp::timeStep, 0);
    if (x() < -width()) kill();
}

}  // namespace game::scripts
