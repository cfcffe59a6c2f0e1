/*
 * Works through a flat list in which an attacker type and its delay form a pair. Entering the
 * spawn state picks the next pair and loads its delay; the state's update counts down, releases
 * the attacker and enters spawn again. When the pairs run out, control goes to the end state, or
 * to "none" on day 0.
 */
#include "game/scripts/WaveCommander.h"

#include <iostream>

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/Random.h"
#include "game/PlayerRecord.h"
#include "game/scripts/states/LevelStateScript.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& WaveCommander::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<WaveCommander> b("scripts::WaveCommander");
        b.base<brenvale::scripts::MonoBehaviour>()
            .field("waveList", &WaveCommander::waveList)
            .field("index", &WaveCommander::index);
        BV_STATE(b, spawn);
        BV_STATE(b, end);
        return b.build();
    }();
    return info;
}

void WaveCommander::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    // Entering spawn advances before it reads, so the preset is stepped back once: 0 becomes -1
    // and the first spawn takes pair 0.
    --index;
    setState("idle");
}

void WaveCommander::FSM_I_spawn() {
    // Exhausted when no whole pair follows the current one: an odd entry at the end is no pair,
    // and an index preset past the end reads nothing.
    const int64_t pairs = waveList ? static_cast<int64_t>(waveList->count()) : 0;
    // With 3 pairs, index 1 goes on to pair 2 (3 < 3 is false) and index 2 stops (3 < 4). The sum
    // is taken in 64 bits so that a huge preset cannot overflow.
    if (pairs < int64_t{index} + 2) {
        const bool firstDay = BrenApp::config && PlayerRecord(BrenApp::config->playerStats()).curDay() == 0;
        setState(firstDay ? "none" : "end");
        return;
    }
    ++index;
    // Pair 2 has its type at entry 4 and its delay at entry 5.
    countdown_ = waveList->types[2 * static_cast<size_t>(index) + 1].toNumber();
}

void WaveCommander::FSM_U_spawn() {
    countdown_ -= BrenApp::timeStep;
    if (countdown_ >= 0) return;
    const std::string type = waveList->types[2 * static_cast<size_t>(index)].toText();
    if (!release(type))
        std::cerr << "wave commander: no prefab \"enemy_" << type << "\"; pair " << index << " skipped\n";
    // Skipped or not, the pair is done: a missing prefab uses up its delay but does not stall the
    // wave.
    setState("spawn");
}

WaveCommander::EntityPtr WaveCommander::release(const std::string& type) {
    const EntityPtr enemy =
        BrenApp::prefabManager ? BrenApp::prefabManager->getFromPool("enemy_" + type) : nullptr;
    if (!enemy) return nullptr;
    const auto sprite = enemy->get<brenvale::components::SpriteRenderer>();
    const double w = sprite && sprite->drawable ? sprite->drawable->rect.width : 0;
    const double h = sprite && sprite->drawable ? sprite->drawable->rect.height : 0;
    if (const auto t = enemy->get<brenvale::components::Transform>()) {
        t->x = 800 + w;
        // For a height of 100, a draw of 0 gives 195 and a draw of 1 gives 445, the bottom of the
        // band.
        t->y = kBandTop + h + brenvale::utils::Random::next() * (kBandHeight - h);
    }
    BrenApp::engine->addEntity(enemy);
    return enemy;
}

void WaveCommander::FSM_I_end() {
    states::LevelStateScript::changeState("waitForWin");
    kill();
}

}  // namespace game::scripts
