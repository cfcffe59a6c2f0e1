/*
 * Runs the last enemy's cycle on top of the base attacker's state machine: walk to a stop line,
 * raise a wall, summon, laugh, walk again. One phaseTimer_ serves both summoning and laughing, and
 * it is set on leaving the previous phase, not on entering the new one, so a knock-back can
 * re-enter a state without restarting its time. wall() and that timer are what the recovery from a
 * knock-back decides by. Difficulty lengthens the summoning and widens the choice of enemies, and
 * death ends with a blow to the others in play.
 */
#include "game/scripts/Boss.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/components/Health.h"
#include "game/scripts/WaveCommander.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::systems::SpriteRendererSystem;
using brenvale::utils::Random;
using game::components::Health;

// Registers just the states this class adds; the names passed to setState must match them.
const platform::reflect::ClassInfo& Boss::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<Boss> b("scripts::Boss");
        b.base<BasicAttacker>();
        BV_STATE(b, makeWall);
        BV_STATE(b, spawn);
        BV_STATE(b, laugh);
        return b.build();
    }();
    return info;
}

// Resets the whole cycle, so a script initialised again starts from difficulty 0 with a newly
// drawn stop line.
void Boss::init(const EntityPtr& joined) {
    stopX_ = App::current().tables().field.fieldRight - 100 - 100 * Random::next();
    difficulty_ = 0;
    phaseTimer_ = 0;
    summonTimer_ = 0;
    laughDue_ = false;
    wall_.reset();
    auto bar = [](const char* asset) {
        auto sprite = std::make_shared<SpriteRenderer>();
        if (BrenApp::assetManager) sprite->drawable = BrenApp::assetManager->getRenderData(asset);
        return sprite;
    };
    barBack_ = bar("healthBar_bg");
    barFront_ = bar("healthBar_fg");
    barTransform_ = std::make_shared<Transform>();
    BasicAttacker::init(joined);
}

void Boss::destruct() {
    if (const EntityPtr standing = wall()) kill(standing);
    wall_.reset();
    barBack_.reset();
    barFront_.reset();
    barTransform_.reset();
    BasicAttacker::destruct();
}

// wall_ may still be set when this returns null, so callers ask here rather than test the pointer.
Boss::EntityPtr Boss::wall() const {
    // Grenades may bring it down before its time: a fallen wall no longer stands.
    if (!wall_ || !engine || !engine->contains(wall_)) return nullptr;
    const auto health = wall_->get<Health>();
    return health && health->curHealth > 0 ? wall_ : nullptr;
}

void Boss::renderHandler(const EntityPtr&, const EntityPtr& camera) {
    if (in("dead") || !camera || !barTransform_) return;
    const auto view = camera->get<Transform>();
    const auto viewport = camera->get<brenvale::components::Viewport>();
    const auto health = entity ? entity->get<Health>() : nullptr;
    if (!view || !viewport || !health || !barBack_->drawable) return;
    barTransform_->x = x() - barBack_->drawable->rect.width / 2;
    barTransform_->y = cy() - kBarAbove;
    // The boss waits in the batch; drawn first, it stays behind its bar.
    SpriteRendererSystem::endBatch(camera, *view);
    barTransform_->scale_x = 1;
    SpriteRendererSystem::basicRender(*barTransform_, *barBack_, *view, *viewport);
    // 150 health left of 600 gives 0.25; the clamp keeps a health below zero from flipping the
    // bar.
    barTransform_->scale_x = health->maxHealth > 0 ? std::max(0.0, health->curHealth / health->maxHealth) : 0;
    SpriteRendererSystem::basicRender(*barTransform_, *barFront_, *view, *viewport);
}

// With stopX_ at 700 it walks left above 700, starts the wall above 690 and up to 700, and walks
// right from 690 down. A step longer than kStopWindow could jump over that window.
void Boss::FSM_U_walk() {
    const double step = moveSpeed * BrenApp::timeStep;
    if (x() > stopX_) return moveBy(-step, 0);
    if (x() > stopX_ - kStopWindow) return setState("makeWall");
    moveBy(step, 0);
}

void Boss::FSM_I_makeWall() {
    animate("spawnIn", false);
}

void Boss::FSM_U_makeWall() {
    if (!animationIsIdle()) return;
    // 15 s in the first cycle, up to 22 s at the highest difficulty.
    phaseTimer_ = kSummonTime + difficulty_;
    setState("spawn");
}

void Boss::FSM_I_spawn() {
    if (!wall()) {
        wall_ = prefabManager->getFromPool(kWallPrefab);
        if (wall_) engine->addEntity(wall_);
        playSound(entity, "ferlaski__disenchant");
    }
    animate("spawn", true);
    // The first update takes this below zero, so an enemy comes at once on every entry, a resumed
    // one included.
    summonTimer_ = 0;
}

void Boss::FSM_U_spawn() {
    summonTimer_ -= BrenApp::timeStep;
    if (summonTimer_ < 0) {
        summon();
        summonTimer_ = 2 * Random::next();
    }
    phaseTimer_ -= BrenApp::timeStep;
    if (phaseTimer_ >= 0) return;
    if (const EntityPtr standing = wall()) kill(standing);
    // Makes wall() null from here on, so a knock-back during the laugh doesn't lead back to
    // summoning.
    wall_.reset();
    phaseTimer_ = kLaughTime;
    laughDue_ = true;
    setState("laugh");
}

void Boss::summon() {
    // Draws above the difficulty fall back to it, which favours the hardest type opened: at
    // difficulty 2, draws 2 to 6 all give "orc". Difficulties 6 and 7 choose alike.
    const size_t type = std::min<size_t>(Random::below(enemy_types.size()), static_cast<size_t>(difficulty_));
    WaveCommander::release(enemy_types[type]);
}

void Boss::FSM_I_laugh() {
    animate("laugh", true);
    if (laughDue_) playSound(entity, "boss_laugh");
    laughDue_ = false;
}

void Boss::FSM_U_laugh() {
    phaseTimer_ -= BrenApp::timeStep;
    if (phaseTimer_ >= 0) return;
    setState("walk");
    // Rises only after a laugh has run out, in time for the next makeWall to read it.
    difficulty_ = std::min(difficulty_ + 1, kMaxDifficulty);
}

void Boss::FSM_U_damageOut() {
    if (!animationIsIdle()) return;
    // Back to whatever phase the knock-back interrupted, which kept its time meanwhile.
    if (wall()) return setState("spawn");
    // If the wall fell during the summoning, the time left of it is spent laughing, without the
    // sound. A timer at or below zero means walking or raising the wall, and both resume from the
    // walk.
    setState(phaseTimer_ > 0 ? "laugh" : "walk");
}

// Waits for the death animation to stop; finalBlow() still reads engine and entity after kill().
void Boss::FSM_U_dead() {
    if (!animation || !animation->bPaused) return;
    addSFX("smoking", x(), cy());
    kill();
    finalBlow();
}

void Boss::finalBlow() {
    // A copy: the blows change states and queue removals.
    const std::vector<EntityPtr> inPlay(engine->entities().begin(), engine->entities().end());
    for (const EntityPtr& e : inPlay) {
        if (e == entity) continue;
        const auto prefab = e->get<brenvale::components::Prefab>();
        const auto health = e->get<Health>();
        if (!prefab || !health || prefab->name.rfind("enemy_", 0) != 0) continue;
        const auto behaviour = e->get<brenvale::components::Behaviour>();
        if (behaviour && behaviour->script_class() && behaviour->script_class()->getState() == "dead")
            continue;
        // The full maxHealth is enough even for an unhurt enemy, as a hit kills when it leaves no
        // more than itself.
        health->changeHealthSignal.dispatch(e, health->maxHealth);
    }
}

}  // namespace game::scripts
