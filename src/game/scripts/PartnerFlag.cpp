/*
 * Acts as the launcher of one partner, a weapon whose shot is an entity from the pool and whose
 * cooldown is the partner's reload time. It has two states: idle accepts fire, while shoot
 * releases the partner on entry and then counts the reload down, drawing the remaining share on
 * the partner's button at each step. The button is found by id in HudPartnerButton's static map,
 * which may not exist yet when the launcher starts.
 */
#include "game/scripts/PartnerFlag.h"

#include <memory>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/App.h"
#include "game/scripts/HudPartnerButton.h"
#include "game/scripts/Partner.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

namespace {

// The reload column of the partner's row at the level; null for a level without row.
const double* reloadTimeOf(const std::string& partner, int32_t level) {
    // Each partner has a table of its own, hence one branch per name. The pointer leads into the
    // table itself, so nothing is copied; an unknown name gives null.
    const GameTables& tables = App::current().tables();
    if (partner == "wifu") return tables.wifu.at(level) ? &tables.wifu.at(level)->reloadTime : nullptr;
    if (partner == "fox") return tables.fox.at(level) ? &tables.fox.at(level)->reloadTime : nullptr;
    if (partner == "sonic") return tables.sonic.at(level) ? &tables.sonic.at(level)->reloadTime : nullptr;
    if (partner == "medved") return tables.medved.at(level) ? &tables.medved.at(level)->reloadTime : nullptr;
    return nullptr;
}

}  // namespace

const platform::reflect::ClassInfo& PartnerFlag::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<PartnerFlag> b("scripts::PartnerFlag");
        b.base<Weapon>().field("id", &PartnerFlag::id).field("reload_time", &PartnerFlag::reload_time);
        BV_STATE(b, idle);
        BV_STATE(b, shoot);
        return b.build();
    }();
    return info;
}

void PartnerFlag::init(const EntityPtr& joined) {
    Weapon::init(joined);
    // Without a row for the level, reload_time keeps the value it already had.
    if (const double* reload = reloadTimeOf(id, Partner::levelOf(id))) reload_time = *reload;
    reload_timer_ = 0;
    setState("idle");
}

void PartnerFlag::destruct() {
    // Cancels the button retry that may still be pending from FSM_I_idle, so it does not run on a
    // launcher that has been taken down.
    BrenApp::tweens.killTweensOf(this);
    Weapon::destruct();
}

// The result tells whether the display exists, not whether a button was drawn. A partner with no
// button therefore gives true, and FSM_I_idle does not schedule a retry for it.
bool PartnerFlag::showOnButton(double fraction) {
    if (!HudPartnerButton::entities) return false;
    const auto found = HudPartnerButton::entities->find(id);
    if (found == HudPartnerButton::entities->end()) return true;
    if (HudPartnerButton* const button = HudPartnerButton::of(*found->second))
        button->updateState("idle", fraction);
    return true;
}

void PartnerFlag::FSM_I_idle() {
    if (showOnButton(HudPartnerButton::kReady)) return;
    // The day builds its buttons after the player's launchers; the ready look follows once.
    auto self = std::static_pointer_cast<PartnerFlag>(shared_from_this());
    // The captured shared pointer keeps the launcher alive until the call runs or is dropped.
    BrenApp::tweens.delayedCall(self, kButtonRetry, [self] { self->showOnButton(HudPartnerButton::kReady); });
}

void PartnerFlag::fire(const FireCallback& callback) {
    // This test enforces the reload: during it a call does nothing, and the callback is not
    // invoked either.
    if (getState() != "idle") return;
    setState("shoot");
    if (callback) callback(0, 0, false);
}

void PartnerFlag::FSM_I_shoot() {
    // The pool name is built from the id, so "fox" asks for "partner_fox".
    if (const EntityPtr partner = prefabManager->getFromPool("partner_" + id)) {
        const auto behaviour = partner->get<brenvale::components::Behaviour>();
        if (auto* const script =
                behaviour ? dynamic_cast<Partner*>(behaviour->script_class().get()) : nullptr) {
            const FieldParams& field = App::current().tables().field;
            // Set before the partner joins the engine, because its states may read the target as
            // soon as they start. The height is a share of the field: for a field from 100 to 500,
            // a share of 0.5 would give 300.
            script->target = {kTargetX,
                              field.fieldTop + (field.fieldBottom - field.fieldTop) * kTargetHeight};
        }
        engine->addEntity(partner);
    }
    // The reload starts even when the pool had no partner to give.
    reload_timer_ = reload_time;
}

void PartnerFlag::FSM_U_shoot() {
    reload_timer_ -= BrenApp::timeStep;
    if (reload_timer_ < 0) return setState("idle");
    // With 5 of 20 seconds left the fraction is 0.25, and the button shows frame 2 + 22 = 24. A
    // reload time of zero is kept out of the division.
    showOnButton(reload_time > 0 ? reload_timer_ / reload_time : 0);
}

}  // namespace game::scripts
