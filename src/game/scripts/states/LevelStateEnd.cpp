// The end of the day: the win with its harvest, trophy and next button, the loss with its
// defeat, and the one way back to the last save that the replay and exit buttons share.
#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/Random.h"
#include "game/App.h"
#include "game/DayStatus.h"
#include "game/PlayerRecord.h"
#include "game/components/ui/Clickable.h"
#include "game/scripts/BodyPlacement.h"
#include "game/scripts/GardenObject.h"
#include "game/scripts/btn/ChangeGameStateBtnScript.h"
#include "game/scripts/btn/DefaultBtnScript.h"
#include "game/scripts/states/LevelStateScript.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "game/systems/ui/ClickableSystem.h"

namespace game::scripts::states {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::components::Transform;
using brenvale::utils::Random;
using game::systems::custom::SpecialFXSystem;
using platform::tween::Easing;

namespace {

constexpr double kWinText = 2;
// Seconds before each reward. A vegetable from a plot takes 0.3 and then 0.2 for its throw, about
// half a second; one lying in the field takes about 0.3.
constexpr double kRewardEvery = 0.3;
constexpr double kThrowTime = 0.2;
// The largest y a throw may land at: from a bed at y 440 the target would lie between 415 and 465,
// and is cut to 450.
constexpr double kThrowFloor = 450;
// Seconds the counter lags behind a collected vegetable.
constexpr double kCoinUpdate = 0.12;
constexpr double kAwaitCollection = 1;
constexpr double kLoseHud = 2;
// The coin counter's place during the harvest.
constexpr double kCoinX = 370;
constexpr double kCoinY = 133;
constexpr double kCoinParked = -150;

PlayerRecord player() {
    return PlayerRecord(BrenApp::config->playerStats());
}

std::shared_ptr<btn::DefaultBtnScript> buttonScript(const LevelStateScript::EntityPtr& e) {
    const auto behaviour = e ? e->get<brenvale::components::Behaviour>() : nullptr;
    return behaviour ? std::dynamic_pointer_cast<btn::DefaultBtnScript>(behaviour->script_class()) : nullptr;
}

// A name without a row earns 0: the vegetable is still collected but adds no coins.
int32_t profitOf(const std::string& vegetable) {
    for (const GardenRow& row : App::current().tables().gardens)
        if (row.id == vegetable) return row.profit;
    return 0;
}

}  // namespace

// Clicks go off before the change starts, so that a second press does not ask for another screen
// meanwhile. Without an engine only the change is made.
void LevelStateScript::changeScreen(const std::string& state, const std::string& scene) {
    if (const auto clicks = engine ? engine->getSystem<systems::ui::ClickableSystem>() : nullptr)
        clicks->bActive = false;
    MonoBehaviour::changeScreen(state, scene);
}

// Shared by win and lose. The row moves from wherever it is, while the pause button is first set
// to its shown place, since slideY starts from the y it is given.
void LevelStateScript::clearHudForTheEnd() {
    slideRow(-kSlideIn, kEndSlide);
    if (HudItem* const pause = hudItem("butPause"))
        slideY(pause->entity, pause->shownY, pause->hiddenY, kEndSlide);
}

void LevelStateScript::showCoins(int32_t coins) {
    if (const auto text = endCoins_ ? endCoins_->get<brenvale::components::DynamicText>() : nullptr)
        text->setText(std::to_string(coins));
}

// ---- the win

void LevelStateScript::FSM_I_win() {
    if (const EntityPtr text = addFromPool("ui_winText", 411, 75))
        SpecialFXSystem::tarvo_PopOutAndStay1(text, 0, kWinText, false);
    playSound(nullptr, "kids_yeah");
    tell(pPlayer, "win");
    clearHudForTheEnd();

    // The counter starts with the coins held before the harvest; collectVeg raises it vegetable by
    // vegetable.
    showCoins(player().coins());
    const auto icon = endCoin_ ? endCoin_->get<Transform>() : nullptr;
    const auto count = endCoins_ ? endCoins_->get<Transform>() : nullptr;
    if (icon && count) {
        // The gap between icon and number is kept as the scene has it: with the icon at x 300 and
        // the number at 330, d is 30 and they come to rest at 370 and 400.
        const double d = count->x - icon->x;
        SpecialFXSystem::tarvo_MoveInAndStay2(endCoin_, 0, kEndSlide, true, kCoinX, kCoinParked, kCoinX,
                                              kCoinY, Easing::quadOut);
        SpecialFXSystem::tarvo_MoveInAndStay2(endCoins_, 0, kEndSlide, true, kCoinX + d, kCoinParked,
                                              kCoinX + d, kCoinY, Easing::quadOut);
    }
    timer_ = kWinText;
}

void LevelStateScript::FSM_U_win() {
    if (countDown(timer_)) setState("collectReward");
}

// Lists the harvest before any of it is taken: one reward for each vegetable left in a plot, then
// one for each lying in the field. Plots with 3 and 2 left and one vegetable in the field make 6
// rewards, and the day is flawless if gardensAmount_ is 6. The plots' counts stay as they are
// here; spawnVeg lowers them one by one.
void LevelStateScript::FSM_I_collectReward() {
    const PlayerRecord record = player();
    const DayStatus status(*gameConfig);
    const GameTables& tables = App::current().tables();
    rewards_.clear();
    for (size_t plot = 0; plot < kPlots; ++plot) {
        const EntityPtr& bed = gardens_[plot];
        const GardenRow* vegetable = tables.vegetable(record.garden(plot));
        const auto at = bed ? bed->get<Transform>() : nullptr;
        if (!at || !vegetable) continue;
        for (int32_t n = 0; n < status.garden(plot); ++n)
            rewards_.push_back({bed, "spawnVeg", static_cast<int32_t>(plot), vegetable->id, at->x, at->y});
    }
    // The vegetables dropped in the field and not yet home count like those in their plots.
    for (const EntityPtr& e : engine->entities()) {
        const auto vegetable = std::dynamic_pointer_cast<GardenObject>(scriptOf(e));
        const auto at = e->get<Transform>();
        const auto look = e->get<Animation>();
        if (!vegetable || !at) continue;
        // The animator state's label serves as the vegetable's name, which profitOf looks up
        // later; without an animator state it is empty.
        const std::string type = look && look->animatorState ? look->animatorState->label : std::string();
        rewards_.push_back({e, "collectVeg", vegetable->gardenNum, type, at->x, at->y});
    }
    // Only a vegetable carried off the field is missing from the list.
    flawless_ = static_cast<int32_t>(rewards_.size()) == gardensAmount_;
    setState("goThroughRewardList");
}

void LevelStateScript::FSM_I_goThroughRewardList() {
    if (rewards_.empty()) return setState("awaitCollection");
    timer_ = kRewardEvery;
}

void LevelStateScript::FSM_U_goThroughRewardList() {
    timer_ -= BrenApp::timeStep;
    // The action is itself the name of the next state. Both states work on the front reward, and
    // it has to be off the list before control comes back here, or it would be paid again.
    if (timer_ <= 0 && !rewards_.empty()) setState(rewards_.front().action);
}

void LevelStateScript::FSM_I_spawnVeg() {
    // A reference, not a copy: the entity stored below is the one FSM_U_spawnVeg moves and
    // collectVeg collects, and the reward stays in front until then.
    Reward& reward = rewards_.front();
    DayStatus status(*gameConfig);
    const auto plot = static_cast<size_t>(reward.num);
    status.setGarden(plot, status.garden(plot) - 1);
    updateGardenObjects();

    const EntityPtr vegetable = takeFromPool("garden_object", reward.x, reward.y);
    if (!vegetable) {
        // collectVeg, which otherwise removes the reward, is not reached on this path. Left in
        // front, the reward would be spawned again and lower its plot's count once more.
        rewards_.erase(rewards_.begin());
        return setState("goThroughRewardList");
    }
    playAnim(vegetable->get<Animation>(), reward.type, false);
    engine->addEntity(vegetable);
    reward.entity = vegetable;

    const double toX = reward.x + 50 + 50 * Random::next();
    const double toY = std::min(reward.y - 25 + 50 * Random::next(), kThrowFloor);
    // The distance for one tick: 60 px with a timeStep of 0.02 gives 60 * 0.02 / 0.2 = 6 px, over
    // ten ticks.
    throwX_ = (toX - reward.x) * BrenApp::timeStep / kThrowTime;
    throwY_ = (toY - reward.y) * BrenApp::timeStep / kThrowTime;
    throwToX_ = toX;
    throwToY_ = toY;
    timer_ = kThrowTime;
}

void LevelStateScript::FSM_U_spawnVeg() {
    const EntityPtr& vegetable = rewards_.front().entity;
    timer_ -= BrenApp::timeStep;
    // The countdown ends a tick after the last whole step: the throw lands on its target.
    const bool landed = timer_ <= 0;
    if (const auto at = vegetable->get<Transform>())
        placeBody(*vegetable, landed ? throwToX_ : at->x + throwX_, landed ? throwToY_ : at->y + throwY_);
    // This comes last, because collectVeg erases the front reward that the vegetable reference
    // points into.
    if (landed) setState("collectVeg");
}

void LevelStateScript::FSM_I_collectVeg() {
    // Copied before the erase, which destroys the element in the list.
    const Reward reward = rewards_.front();
    rewards_.erase(rewards_.begin());
    const auto at = reward.entity ? reward.entity->get<Transform>() : nullptr;
    addSFX("collectVeg", at ? at->x : reward.x, at ? at->y : reward.y);
    playSound(reward.entity, "score");

    PlayerRecord record = player();
    // The record is raised at once, the counter 0.12 seconds later: with 100 coins and a profit of
    // 5 the record takes 105 now and the counter follows. Each delayed call carries its own total,
    // so it shows the sum as of its own vegetable.
    const int32_t coins = record.coins() + profitOf(reward.type);
    record.setCoins(coins);
    auto self = std::static_pointer_cast<LevelStateScript>(shared_from_this());
    // The lambda holds self, so the script stays alive while the call is pending.
    BrenApp::tweens.delayedCall(self, kCoinUpdate, [self, coins] {
        self->showCoins(coins);
        if (self->endCoin_) SpecialFXSystem::tarvo_Bump1(self->endCoin_, 10, 10, 0.2);
    });
    if (reward.entity) kill(reward.entity);
    setState("goThroughRewardList");
}

// One second leaves room for the last vegetable's counter update and bump, 0.12 + 0.2 seconds,
// before the trophy appears.
void LevelStateScript::FSM_I_awaitCollection() {
    timer_ = kAwaitCollection;
}

void LevelStateScript::FSM_U_awaitCollection() {
    timer_ -= BrenApp::timeStep;
    if (timer_ <= 0) setState("showWinHUD");
}

// Null when the pool gives nothing. Where the entity has to be changed before it enters the
// engine, as with the trophy and the next button, takeFromPool is used instead.
LevelStateScript::EntityPtr LevelStateScript::addFromPool(const std::string& prefab, double x, double y) {
    const EntityPtr e = takeFromPool(prefab, x, y);
    if (e) engine->addEntity(e);
    return e;
}

// A null handler leaves the button's own listeners in place, as for butMore; with a handler they
// are all replaced. The delay, in seconds, staggers the buttons: 1, 1.1 and 1.2 after a win, 0
// after a loss.
void LevelStateScript::addEndButton(const EntityPtr& button, double delay,
                                    void (LevelStateScript::*handler)(const EntityPtr&)) {
    if (!button) return;
    engine->addEntity(button);
    // Only now: the button's init starts its signal without listeners.
    if (const auto script = buttonScript(button); script && handler) {
        script->callbackSignal().removeAll();
        listen(script, script->callbackSignal(), handler);
    }
    SpecialFXSystem::tarvo_PopOutAndStay1(button, delay, 0.5, true);
}

void LevelStateScript::FSM_I_showWinHUD() {
    if (const EntityPtr trophy = takeFromPool("ui_trophee", 400, 260)) {
        playAnim(trophy->get<Animation>(), flawless_ ? "best" : "good", false);
        engine->addEntity(trophy);
        SpecialFXSystem::tarvo_PopOutAndStay1(trophy, 0, 1, true);
    }
    if (flawless_) {
        shining_ = addFromPool("ui_shining", 396, 260);
        if (shining_) SpecialFXSystem::tarvo_PopOutAndStay1(shining_, 0.5, 0.5, true);
        playSound(nullptr, "success1");
    }
    // Replay after a win takes the loss handler: the day just won, with its coins, is given up for
    // the last save.
    addEndButton(takeFromPool("butReplay", 273, 443), 1, &LevelStateScript::loseButCallbackHandler);
    // The next button's own screen change is emptied: the day decides where it leads.
    const EntityPtr next = takeFromPool("butNext", 386, 398);
    if (const auto sprite = next ? next->get<brenvale::components::SpriteRenderer>() : nullptr)
        sprite->drawable = BrenApp::assetManager->getRenderData("butNextBig");
    if (const auto change = std::dynamic_pointer_cast<btn::ChangeGameStateBtnScript>(scriptOf(next))) {
        change->state.clear();
        change->file.clear();
    }
    addEndButton(next, 1.1, &LevelStateScript::winButCallbackHandler);
    addEndButton(takeFromPool("butMore", 506, 439), 1.2, nullptr);
}

void LevelStateScript::FSM_U_showWinHUD() {
    // shining_ is null unless the day was flawless and the pool had one to give.
    if (const auto t = shining_ ? shining_->get<Transform>() : nullptr) t->rotation += BrenApp::timeStep;
}

// True for the first press; leaving_ then stays set, so a second press, or one on another button,
// does not advance the day or load the save again. Callers must return on false.
bool LevelStateScript::leave(const EntityPtr& button) {
    if (leaving_) return false;
    leaving_ = true;
    if (const auto clicks = engine->getSystem<systems::ui::ClickableSystem>()) clicks->bActive = false;
    if (const auto clickable = button ? button->get<components::ui::Clickable>() : nullptr)
        clickable->state = components::ui::Clickable::kOff;
    return true;
}

void LevelStateScript::winButCallbackHandler(const EntityPtr& button) {
    if (!leave(button)) return;
    PlayerRecord record = player();
    // Read before anything is loaded or advanced: the choice of the scene below needs the day that
    // was won.
    const int32_t winDay = dayNumber(record.curDay());
    // Nothing of the boss day is kept: the outro follows the last save.
    if (winDay == kBossDay) {
        config->loadGameStats();
    } else {
        // The day moves on before the save, so the saved game stands at the next day.
        record.setCurDay(record.curDay() + 1);
        config->savePlayerStatsOnly();
    }
    App::current().ads().showInterstitial();
    changeScreen("menu", winDay == kBossDay ? "outro_menu" : "shop_menu");
}

// ---- the loss

void LevelStateScript::FSM_I_lose() {
    if (const EntityPtr defeat = addFromPool("ui_defeat", 400, 260))
        SpecialFXSystem::tarvo_PopOutAndStay1(defeat, 0, 1, true);
    tell(pPlayer, "lose");
    // No more attackers come; those in the field go on.
    if (pWaveCommander) kill(pWaveCommander);
    clearHudForTheEnd();
    timer_ = kLoseHud;
}

void LevelStateScript::FSM_U_lose() {
    if (countDown(timer_)) setState("showLoseHUD");
}

// No trophy comes first here, so both buttons pop up without delay.
void LevelStateScript::FSM_I_showLoseHUD() {
    addEndButton(takeFromPool("butReplay", 352, 443), 0, &LevelStateScript::loseButCallbackHandler);
    addEndButton(takeFromPool("butMore", 424, 439), 0, nullptr);
}

// Serves the replay button after a win or a loss and the exit button of the pause.
void LevelStateScript::loseButCallbackHandler(const EntityPtr& button) {
    if (!leave(button)) return;
    // Taken before the load, which may bring back another day index: the day that was played
    // decides the scene. Index 0 starts the level again at once, a later one goes through the
    // shop.
    const int32_t loseDay = player().curDay();
    // Everything since the last save goes: the day's coins and what the shop sold since.
    config->loadGameStats();
    if (loseDay == 0)
        changeScreen("level", "level0");
    else
        changeScreen("menu", "shop_menu");
}

}  // namespace game::scripts::states
