/*
 * Runs a loop of spells around a waiting state. The walk ends at a random stop line; waitToHeal
 * then counts down and chooses between heal and freeze, and freeze leads on to attack, which fires
 * the bolt. Both branches return to waitToHeal when their one-shot animation ends, and each return
 * draws a new waiting time. The target of a heal comes from a search among the attackers, that of
 * a bolt from the level's shared player entity.
 */
#include "game/scripts/MageBeast.h"

#include <algorithm>
#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/components/Health.h"
#include "game/scripts/Bullet.h"
#include "game/scripts/Gun.h"
#include "game/scripts/states/LevelStateScript.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::utils::Random;
using game::components::Health;

namespace {

constexpr double kOneShotFrameTime = 0.033;
constexpr const char* kBoltPrefab = "bullet_bfg";

// An entity without a behaviour or script gives an empty string, which equals no state name.
std::string stateOf(const platform::ecs::Entity& e) {
    const auto behaviour = e.get<brenvale::components::Behaviour>();
    return behaviour && behaviour->script_class() ? behaviour->script_class()->getState() : std::string();
}

// Any attacker but the boss, wounded and alive.
bool mayBeHealed(const platform::ecs::Entity& e) {
    // The rfind from position 0 tests for a prefix: "enemy_" must open the name. A missing prefab
    // or health rules the entity out before either is read.
    const auto prefab = e.get<brenvale::components::Prefab>();
    const auto health = e.get<Health>();
    if (!prefab || !health || prefab->name.rfind("enemy_", 0) != 0 || prefab->name == "enemy_boss")
        return false;
    return health->curHealth != health->maxHealth && stateOf(e) != "dead";
}

}  // namespace

const platform::reflect::ClassInfo& MageBeast::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<MageBeast> b("scripts::MageBeast");
        b.base<BasicAttacker>();
        BV_STATE(b, waitToHeal);
        BV_STATE(b, heal);
        BV_STATE(b, freeze);
        BV_STATE(b, attack);
        return b.build();
    }();
    return info;
}

void MageBeast::init(const EntityPtr& joined) {
    BasicAttacker::init(joined);
    // With fieldRight at 800 and a draw of 0.5 the line is 800 - 100 - 75 = 625, so several of
    // them seldom stop in one column.
    stopX_ = App::current().tables().field.fieldRight - 100 - 150 * Random::next();
}

void MageBeast::FSM_U_walk() {
    moveBy(-moveSpeed * BrenApp::timeStep, 0);
    if (x() < stopX_) setState("waitToHeal");
}

void MageBeast::FSM_I_waitToHeal() {
    animate("idle", false);
    // A draw of 0.5 gives a wait of 1.5 + 0.75 = 2.25 seconds.
    spellTimer_ = 1.5 + 1.5 * Random::next();
}

void MageBeast::FSM_U_waitToHeal() {
    spellTimer_ -= BrenApp::timeStep;
    if (spellTimer_ >= 0) return;
    const EntityPtr& player = states::LevelStateScript::pPlayer;
    const bool frozen = player && stateOf(*player) == "frozen";
    // A frozen player always leads to heal, without a random draw; otherwise a draw below 0.35
    // picks freeze.
    setState(!frozen && Random::next() < kFreezeChance ? "freeze" : "heal");
}

void MageBeast::FSM_I_heal() {
    const EntityPtr self = entity;
    EntityPtr healed;
    // The search callback refuses the caster itself and whatever mayBeHealed rejects, and accepts
    // the first match by returning true.
    AttackerOperations::firstIn(0, 0, 800, 500, [&](const EntityPtr& other, AttackerOperations&) {
        if (other == self || !mayBeHealed(*other)) return false;
        healed = other;
        return true;
    });
    // With nobody to heal, no animation or sound plays, and entering waitToHeal again starts a
    // fresh countdown.
    if (!healed) return setState("waitToHeal");
    // Written directly, not dealt: the healed attacker shows no reaction.
    const auto health = healed->get<Health>();
    // Capped at the maximum: 9 of 10 becomes 10, not 13.
    health->curHealth = std::min(health->curHealth + kHeal, health->maxHealth);
    if (const auto at = healed->get<brenvale::components::Transform>()) addSFX("heal", at->x, at->y);
    animate("heal", false, kOneShotFrameTime);
    playSound(healed, "success1", false, 0.7);
}

void MageBeast::waitForSpell() {
    if (animationIsIdle()) setState("waitToHeal");
}

void MageBeast::FSM_U_heal() {
    waitForSpell();
}

void MageBeast::FSM_I_freeze() {
    animate("pre_attack", false, kOneShotFrameTime);
}

// The bolt is held back until the wind-up animation has ended.
void MageBeast::FSM_U_freeze() {
    if (animationIsIdle()) setState("attack");
}

void MageBeast::FSM_I_attack() {
    const double fromX = x() - 60;
    const double fromY = y() - 10;
    // The life is set through setup, so it is in place before the bolt enters the engine.
    if (const auto bolt = Gun::shoot(kBoltPrefab, fromX, fromY, 0, [](Bullet& b) { b.life = kBoltLife; })) {
        if (const auto t = bolt->get<brenvale::components::Transform>()) t->mirror = true;
        const EntityPtr& player = states::LevelStateScript::pPlayer;
        const auto at = player ? player->get<brenvale::components::Transform>() : nullptr;
        // Without a player to aim at, the direction is (-1, 0), straight to the left.
        const double dx = at ? at->x - fromX : -1;
        const double dy = at ? at->y - fromY : 0;
        const double length = std::hypot(dx, dy);
        // Dividing by the length keeps the speed at 300 whatever the distance: an offset of (-300,
        // 400) has length 500 and gives (-180, 240). The test avoids a division by zero when the
        // player stands exactly at the muzzle.
        if (length > 0) Gun::setVelocity(*bolt, kBoltSpeed * dx / length, kBoltSpeed * dy / length);
    }
    // Played even when the pool gave no bolt, since FSM_U_attack waits for this animation to end
    // before leaving the state.
    animate("attack", false, kOneShotFrameTime);
    playSound(entity, "onfire");
}

void MageBeast::FSM_U_attack() {
    waitForSpell();
}

}  // namespace game::scripts
