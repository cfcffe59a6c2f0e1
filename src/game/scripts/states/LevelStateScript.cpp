/*
 * Prepares a day of play and answers the other scripts' questions about it. Control starts in
 * FSM_I_init, which waits for the field scene; loadingFinishedHandler then builds the field,
 * labels the plots, works out the unlocks and asks for the heads-up scene on top. The day's
 * arrays, reached through DayStatus, are the shared state: buildField fills them from the player
 * record, thefts count them down, and the nearest-plot search and the plot labels read them. The
 * statics work through instance, which is set from init to destruct, so outside that span they
 * find no plots and change no state.
 */
#include "game/scripts/states/LevelStateScript.h"

#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/node/EditorPropertiesNode.h"
#include "brenvale/scripts/StateHandlers.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/utils/GameConfig.h"
#include "game/App.h"
#include "game/DayStatus.h"
#include "game/PlayerRecord.h"
#include "game/scripts/BodyPlacement.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::states {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::components::EditorProperties;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using platform::reflect::Value;

LevelStateScript* LevelStateScript::instance = nullptr;
LevelStateScript::EntityPtr LevelStateScript::pPlayer;
LevelStateScript::EntityPtr LevelStateScript::pWaveCommander;
std::string LevelStateScript::unlock_;

namespace {

// Partner names in the order of the partners table.
constexpr std::array<const char*, PlayerRecord::kPartners> kPartnerNames = {"sonic", "fox", "medved", "wifu"};
// Where the player waits until it walks in.
constexpr double kOffStageX = -100;

// The accessor is made anew on each call, so none is kept from one day to the next. Both helpers
// dereference BrenApp::config, which is why the public statics below test it before calling them.
PlayerRecord player() {
    return PlayerRecord(BrenApp::config->playerStats());
}
DayStatus dayStatus() {
    return DayStatus(*BrenApp::config->gameConfig);
}

}  // namespace

// The lambda runs on the first call only; later calls return the same object, so the reference
// stays valid for the rest of the program.
const platform::reflect::ClassInfo& LevelStateScript::staticClass() {
    static const platform::reflect::ClassInfo info = [] {
        platform::reflect::ClassBuilder<LevelStateScript> b("scripts.states::LevelStateScript");
        b.base<brenvale::scripts::MonoBehaviour>();
        BV_STATE(b, init);
        BV_STATE(b, begin);
        BV_STATE(b, showPartner);
        BV_STATE(b, presentUnlock);
        BV_STATE(b, hideUnlock);
        BV_STATE(b, waitForBunny);
        BV_STATE(b, presentHUD);
        BV_STATE(b, startTutorial);
        BV_STATE(b, tutorial2);
        BV_STATE(b, startLevel);
        BV_STATE(b, pause);
        BV_STATE(b, unpause);
        BV_STATE(b, waitForWin);
        BV_STATE(b, win);
        BV_STATE(b, collectReward);
        BV_STATE(b, goThroughRewardList);
        BV_STATE(b, spawnVeg);
        BV_STATE(b, collectVeg);
        BV_STATE(b, awaitCollection);
        BV_STATE(b, showWinHUD);
        BV_STATE(b, lose);
        BV_STATE(b, showLoseHUD);
        return b.build();
    }();
    return info;
}

const char* LevelStateScript::timeOfDay(int32_t curDay) {
    static constexpr std::array<const char*, 3> kTimes = {"dawn", "dusk", "midnight"};
    // The remainder of a negative number is negative in C++, so 3 is added and the remainder taken
    // again to keep the index in range: day 4 gives 1, "dusk", and day -1 gives -1, then 2,
    // "midnight".
    return kTimes[static_cast<size_t>(((curDay % 3) + 3) % 3)];
}

bool LevelStateScript::isPartner(const std::string& name) {
    for (const char* partner : kPartnerNames)
        if (name == partner) return true;
    return false;
}

void LevelStateScript::changeState(const std::string& state) {
    if (!instance) return;
    // Only these two end-of-day requests are checked against the current state; any other name
    // goes straight to setState. A "lose" that arrives during "win" is dropped here.
    if (state == "waitForWin" || state == "lose") {
        const std::string now = instance->getState();
        if (now != "idle" && now != "waitForWin") return;
    }
    instance->setState(state);
}

const LevelStateScript::Gardens& LevelStateScript::gardens() {
    // Gives callers a valid reference to five nulls when no day runs, so they can index the result
    // without testing instance, but must test each plot.
    static const Gardens none{};
    return instance ? instance->gardens_ : none;
}

LevelStateScript::EntityPtr LevelStateScript::getNearestGarden(const platform::ecs::Entity& entity) {
    const auto from = entity.get<Transform>();
    if (!from || !BrenApp::config) return nullptr;
    const DayStatus status = dayStatus();
    EntityPtr nearest;
    // The starting distance is also the search limit. Because the comparison below is strict, a
    // plot at exactly this distance is not chosen, and an equally near later plot does not replace
    // an earlier one.
    double best = 9999;
    for (size_t plot = 0; plot < kPlots; ++plot) {
        const EntityPtr& garden = gardens()[plot];
        if (!garden || status.garden(plot) <= 0) continue;
        const auto at = garden->get<Transform>();
        if (!at) continue;
        const double distance = std::hypot(at->x - from->x, at->y - from->y);
        if (distance < best) {
            best = distance;
            nearest = garden;
        }
    }
    return nearest;
}

void LevelStateScript::gardenObjectStolen(int32_t plot) {
    if (!BrenApp::config || plot < 0) return;
    if (instance) instance->playSound(nullptr, "pickup_carrot");
    DayStatus status = dayStatus();
    // The count is lowered before the loop looks for a plot that still has something. With plots 0
    // and 3 planted at one each, the first theft finds the other plot and returns; the second
    // finds nothing and asks for "lose".
    status.setGardenObjects(static_cast<size_t>(plot), status.gardenObjects(static_cast<size_t>(plot)) - 1);
    for (size_t i = 0; i < kPlots; ++i)
        if (status.gardenObjects(i) > 0) return;
    changeState("lose");
}

void LevelStateScript::updateGardenObjects() {
    if (!BrenApp::config || !BrenApp::instance) return;
    const PlayerRecord record = player();
    const DayStatus status = dayStatus();
    const GameTables& tables = App::current().tables();
    for (size_t plot = 0; plot < kPlots; ++plot) {
        const EntityPtr& garden = gardens()[plot];
        const auto animation = garden ? garden->get<Animation>() : nullptr;
        if (!animation) continue;
        const int32_t level = record.garden(plot);
        // The label falls through three cases. An unplanted plot of level 0 shows "none", a plot
        // with a positive day value shows the id of its level's vegetable, and the rest, such as
        // an unplanted plot of level 1, stay "ready". A level without a table row also keeps
        // "ready".
        std::string label = "ready";
        if (status.garden(plot) == DayStatus::kNotPlanted && level == 0) label = "none";
        if (status.garden(plot) > 0)
            if (const GardenRow* vegetable = tables.vegetable(level)) label = vegetable->id;
        brenvale::systems::AnimationSystem::playAnim(*animation, label, true);
    }
}

void LevelStateScript::updateUnlocks() {
    if (!BrenApp::config || !BrenApp::instance) return;
    PlayerRecord record = player();
    const GameTables& tables = App::current().tables();
    unlock_.clear();
    // Today is included, so on day 2 the rows 0, 1 and 2 are read and row 2 leaves its start name
    // in unlock_. The walk ends at the first day without a row, which keeps the name of the row
    // before it. Partners are raised only from 0, so a higher level survives repeated calls.
    for (int32_t day = 0; day <= record.curDay(); ++day) {
        const UnlockRow* row = tables.unlock(day);
        if (!row) break;
        unlock_ = row->start;
        for (size_t partner = 0; partner < kPartnerNames.size(); ++partner)
            if (row->start == kPartnerNames[partner] && record.partner(partner) == 0)
                record.setPartner(partner, 1);
    }
}

void LevelStateScript::init(const EntityPtr& joined) {
    // Set before the base class init, so the statics already reach this script while that runs.
    instance = this;
    hudItems_.clear();
    rewards_.clear();
    flawless_ = false;
    leaving_ = false;
    MonoBehaviour::init(joined);
}

void LevelStateScript::destruct() {
    // The listeners are lambdas registered under this pointer, so they are removed by owner. The
    // heads-up one holds a raw pointer and must not outlive the script.
    BrenApp::loadingFinishedSignal.remove(this);
    // A newer script may already have put itself here in its own init; the test keeps this one
    // from clearing it.
    if (instance == this) instance = nullptr;
    MonoBehaviour::destruct();
    hudItems_.clear();
    gardens_ = {};
    buttonRow_.clear();
    banner_.reset();
    panel_.reset();
    panelParts_.clear();
    endCoin_.reset();
    endCoins_.reset();
    partnerWalker_.reset();
    hint_.reset();
    rewards_.clear();
    shining_.reset();
}

bool LevelStateScript::countDown(double& seconds) const {
    // The caller's variable is changed in place. Landing exactly on zero does not count as
    // finished; that takes one more step.
    seconds -= BrenApp::timeStep;
    return seconds < 0;
}

LevelStateScript::HudItem* LevelStateScript::hudItem(const std::string& id) {
    const auto found = hudItems_.find(id);
    // The pointer leads into the map, so it is good only until the entry is erased or hudItems_ is
    // cleared.
    return found == hudItems_.end() ? nullptr : &found->second;
}

void LevelStateScript::FSM_I_init() {
    BrenApp::loadingFinishedSignal.add(this,
                                       [this](const std::string& scene) { loadingFinishedHandler(scene); });
    // A fresh level record for the scene's level number.
    if (const Value* initial = gameConfig->find("levelStatsInitial"); initial && initial->isRecord()) {
        // The rating and number are written to a copy, which leaves the levelStatsInitial template
        // as it was for the next day.
        const auto fresh = platform::reflect::cloneRecord(initial->record());
        const std::string& scene = config->curXMLfile;
        int32_t num = 0;
        // The number is read from behind the five letters of "level", so "level12" gives 12. A
        // scene with another prefix, or without digits there, gives 0.
        if (scene.rfind("level", 0) == 0) num = std::atoi(scene.c_str() + 5);
        fresh->set("rating", int32_t{0});
        fresh->set("num", num);
        gameConfig->set("levelStats", fresh);
    }
    setState("idle");
}

void LevelStateScript::loadingFinishedHandler(const std::string&) {
    // Loading the heads-up scene raises the same signal, so this listener has to go first or the
    // field would be built a second time.
    BrenApp::loadingFinishedSignal.remove(this);
    // Must come before updateGardenObjects, which reads both the plot entities and the day's
    // arrays set here.
    buildField();
    updateGardenObjects();
    updateUnlocks();
    auto self = std::static_pointer_cast<LevelStateScript>(shared_from_this());
    // The heads-up listener is added and the scene requested from a delayed call, outside this
    // handler. The call holds a shared pointer, which keeps the script alive until it runs.
    BrenApp::tweens.delayedCall(self, 0.001, [self] {
        BrenApp::loadingFinishedSignal.add(self.get(), [raw = self.get()](const std::string& scene) {
            raw->hudLoadingFinishedHandler(scene);
        });
        BrenApp::instance->loadSceneFile("hud_menu", false);
    });
}

void LevelStateScript::buildField() {
    const PlayerRecord record = player();
    DayStatus status = dayStatus();
    gardensAmount_ = 0;
    for (size_t plot = 0; plot < kPlots; ++plot) {
        // Level 2 is the first that counts as planted. A plot of level 1 gets kNotPlanted in both
        // arrays and is left out of gardensAmount_.
        const bool planted = record.garden(plot) >= 2;
        status.setGarden(plot, planted ? 1 : DayStatus::kNotPlanted);
        status.setGardenObjects(plot, planted ? 1 : DayStatus::kNotPlanted);
        if (planted) ++gardensAmount_;
    }

    gardens_ = {};
    const int32_t curDay = record.curDay();
    const auto nodes = engine->getNodeList<brenvale::node::EditorPropertiesNode>();
    // Entities are collected here and killed after the loop, so the node list is not changed while
    // it is being walked.
    std::vector<EntityPtr> doomed;
    for (const auto& node : *nodes) {
        const std::string& id = node->editorProperties->id;
        const EntityPtr& e = node->entity;
        if (id.rfind("garden", 0) == 0 && id.size() > 6) {
            // Only the character after "garden" is read: "garden3" goes to slot 3, and anything
            // outside 0 to 4 is ignored.
            const int plot = id[6] - '0';
            if (plot >= 0 && plot < static_cast<int>(kPlots)) gardens_[static_cast<size_t>(plot)] = e;
        } else if (id == "walls") {
            if (record.walls() < 1) doomed.push_back(e);
        } else if (id.rfind("waves", 0) == 0) {
            // The whole suffix is compared, so on day 1 "waves1" stays while "waves12" is removed.
            if (id.substr(5) != std::to_string(curDay)) {
                doomed.push_back(e);
            } else {
                pWaveCommander = e;
                if (const auto sprite = e->get<SpriteRenderer>()) sprite->alpha = 0;
            }
        } else if (id == "player") {
            pPlayer = e;
            const auto at = e->get<Transform>();
            // Only x is replaced; the height set in the scene is kept for the walk in.
            placeBody(*e, kOffStageX, at ? at->y : 0);
        } else if (id == "background") {
            // The boss day overrides the cycle: day 21 has day number 8 and would be "dawn" by its
            // remainder, yet shows "midnight".
            playAnim(e->get<Animation>(), dayNumber(curDay) == kBossDay ? "midnight" : timeOfDay(curDay),
                     false);
        }
    }
    for (const EntityPtr& e : doomed) kill(e);
}

}  // namespace game::scripts::states
