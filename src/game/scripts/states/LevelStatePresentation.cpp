// The day's states from the banner to the end of the waves, and the pause.
#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/systems/RigidBodySystem.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/App.h"
#include "game/PlayerRecord.h"
#include "game/scripts/btn/DefaultBtnScript.h"
#include "game/scripts/states/LevelStateScript.h"
#include "game/systems/custom/SpecialFXSystem.h"

namespace game::scripts::states {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using game::systems::custom::SpecialFXSystem;
using platform::tween::Easing;

namespace {

// Matches the banner: the 0.5, 1 and 0.5 given to it in FSM_I_begin add up to these 2 seconds.
constexpr double kBegin = 2;
constexpr double kShowPartner = 3;
constexpr double kHideUnlock = 0.6;
constexpr double kWaitForBunny = 1;
// The first day's hint: two halves of four strokes between y 300 and 400 at 100 px/s.
constexpr int32_t kHintStrokes = 4;
constexpr double kHintSpeed = 100;
constexpr double kHintTop = 300;
constexpr double kHintBottom = 400;

int32_t curDay() {
    return PlayerRecord(BrenApp::config->playerStats()).curDay();
}

}  // namespace

// Null for a null entity or one without a Behaviour, so callers need to test only the result.
std::shared_ptr<brenvale::scripts::MonoBehaviour> LevelStateScript::scriptOf(const EntityPtr& e) {
    const auto behaviour = e ? e->get<brenvale::components::Behaviour>() : nullptr;
    return behaviour ? behaviour->script_class() : nullptr;
}

// Does nothing when there is no script, so an entity that may be missing can be passed as it is.
void LevelStateScript::tell(const EntityPtr& e, const std::string& state) {
    if (const auto script = scriptOf(e)) script->setState(state);
}

void LevelStateScript::place(const EntityPtr& e, double x, double y) {
    if (const auto t = e ? e->get<Transform>() : nullptr) {
        t->x = x;
        t->y = y;
    }
}

// The entity jumps to the from value before the slide, wherever it was. A caller that wants to go
// on from the present place passes the current y, as slideRow does.
void LevelStateScript::slideY(const EntityPtr& e, double from, double to, double time, Easing easing) {
    const auto t = e ? e->get<Transform>() : nullptr;
    if (!t) return;
    t->y = from;
    BrenApp::tweens.to(t, time, {{&t->y, to}}, {.easing = easing});
}

void LevelStateScript::FSM_I_begin() {
    const int32_t day = curDay();
    if (banner_) {
        place(banner_, 400, 250);
        SpecialFXSystem::tarvo_PopOutAndGo2(banner_, 0, 0.5, 1, 0.5, true);
    }
    // Day indexes 2, 5, 8 and so on are nights: for 5, (5 + 1) % 3 is 0 and the thunder plays; for
    // 4 it is 2 and the birds do. The boss day has the thunder at any index.
    const bool night = dayNumber(day) == kBossDay || (day + 1) % 3 == 0;
    playSound(nullptr, night ? "thunder1" : "birds");
    timer_ = kBegin;
}

void LevelStateScript::FSM_U_begin() {
    if (countDown(timer_)) setState(isPartner(unlock_) ? "showPartner" : "presentUnlock");
}

// One prefab serves all partners: the animator and picture of "partner_" + unlock_ are put on
// before it enters the engine. If the pool gives nothing, the state still lasts its 3 seconds.
void LevelStateScript::FSM_I_showPartner() {
    partnerWalker_ = prefabManager->getFromPool("partnerWalkIn");
    if (partnerWalker_) {
        const std::string asset = "partner_" + unlock_;
        if (const auto animation = partnerWalker_->get<Animation>())
            animation->animator = BrenApp::assetManager->getAnimControllers(asset);
        if (const auto sprite = partnerWalker_->get<SpriteRenderer>())
            sprite->drawable = BrenApp::assetManager->getRenderData(asset);
        engine->addEntity(partnerWalker_);
    }
    timer_ = kShowPartner;
}

void LevelStateScript::FSM_U_showPartner() {
    if (countDown(timer_)) setState("presentUnlock");
}

// Sets no timer once the panel comes up: it is the press on the panel's button that leads on to
// hideUnlock.
void LevelStateScript::FSM_I_presentUnlock() {
    HudItem* const panel = hudItem("desc_bg");
    const auto button = hudItem("desc_btn");
    // Nothing to present, or no panel to present it on: the button is put out of reach at y 9999
    // and the day goes on.
    if (unlock_.empty() || !panel) {
        if (button) place(button->entity, button->entity->get<Transform>()->x, 9999);
        setState("waitForBunny");
        return;
    }
    // addOnce drops the listener after the first press, so a second press does not start
    // hideUnlock over.
    if (button)
        if (const auto script = std::dynamic_pointer_cast<btn::DefaultBtnScript>(scriptOf(button->entity)))
            script->callbackSignal().addOnce(
                this, [this](const EntityPtr& pressed) { desc_btn_callbackHandler(pressed); });
    if (const auto label = hudItem("desc_label"))
        if (const auto text = label->entity->get<brenvale::components::DynamicText>())
            text->setText(isPartner(unlock_) ? "NEW PARTNER" : "NEW ENEMY");
    if (const auto desc = hudItem("desc_desc"))
        if (const auto text = desc->entity->get<brenvale::components::DynamicText>()) {
            const auto& texts = App::current().tables().unlockDescriptions;
            const auto found = texts.find(unlock_);
            text->setText(found == texts.end() ? std::string() : found->second);
        }
    if (const auto type = hudItem("desc_type")) playAnim(type->entity->get<Animation>(), unlock_, false);
    const auto t = panel->entity->get<Transform>();
    SpecialFXSystem::tarvo_MoveInAndStay2(panel->entity, 0, kSlide, true, t->x, panel->hiddenY, t->x,
                                          panel->shownY, Easing::elasticOut);
    playSound(nullptr, "throw_carrot");
    if (const auto sprite = panel->entity->get<SpriteRenderer>()) sprite->alpha = 1;
}

void LevelStateScript::desc_btn_callbackHandler(const EntityPtr&) {
    setState("hideUnlock");
}

void LevelStateScript::FSM_I_hideUnlock() {
    if (HudItem* const panel = hudItem("desc_bg")) {
        const auto t = panel->entity->get<Transform>();
        SpecialFXSystem::tarvo_MoveInAndStay2(panel->entity, 0, kSlide, true, t->x, panel->shownY, t->x,
                                              panel->hiddenY, Easing::elasticInOut);
    }
    playSound(nullptr, "throw_carrot");
    timer_ = kHideUnlock;
}

void LevelStateScript::FSM_U_hideUnlock() {
    if (!countDown(timer_)) return;
    // The panel is made transparent before setState, since entering waitForBunny kills it.
    if (panel_)
        if (const auto sprite = panel_->get<SpriteRenderer>()) sprite->alpha = 0;
    setState("waitForBunny");
    // The partner who walked in waits on the field until the panel is dismissed, and only then is
    // told to leave.
    if (partnerWalker_) tell(partnerWalker_, "walkOut");
}

// The ways with and without a panel shown meet here, so this is where the panel's entities are
// removed and the player is started.
void LevelStateScript::FSM_I_waitForBunny() {
    for (const EntityPtr& part : panelParts_) kill(part);
    if (panel_) kill(panel_);
    tell(pPlayer, "init");
    timer_ = kWaitForBunny;
}

void LevelStateScript::FSM_U_waitForBunny() {
    if (countDown(timer_)) setState("presentHUD");
}

// Buttons and texts were parked at kRowY + kParking: each starts kSlideIn above kRowY and slides
// to it. The later moves of slideRow are relative to this place, so the row must have arrived
// before one begins.
void LevelStateScript::FSM_I_presentHUD() {
    for (const EntityPtr& e : buttonRow_) {
        const double y = e->get<Transform>()->y;
        slideY(e, y - kParking - kSlideIn, y - kParking);
    }
    if (HudItem* const pause = hudItem("butPause")) slideY(pause->entity, pause->hiddenY, pause->shownY);
    timer_ = kSlide;
}

void LevelStateScript::FSM_U_presentHUD() {
    // Day index 0 alone goes through the two halves of the hint.
    if (countDown(timer_)) setState(curDay() == 0 ? "startTutorial" : "startLevel");
}

void LevelStateScript::FSM_I_startTutorial() {
    hint_ = prefabManager->getFromPool("ui_mouse");
    if (hint_) {
        engine->addEntity(hint_);
        place(hint_, 100, kHintTop);
        playAnim(hint_->get<Animation>(), "idle", true);
    }
    hintStrokes_ = kHintStrokes;
}

// True when the strokes are done, or at once without a hint, so the tutorial does not hang on a
// missing entity. hintStrokes_ counts 4, 3, 2, 1: even strokes go down, odd ones up. Each covers
// 100 px at 100 px/s, so one half lasts about 4 seconds.
bool LevelStateScript::strokeHint() {
    const auto t = hint_ ? hint_->get<Transform>() : nullptr;
    if (!t) return true;
    const bool down = hintStrokes_ % 2 == 0;
    t->y += (down ? kHintSpeed : -kHintSpeed) * BrenApp::timeStep;
    if (down ? t->y > kHintBottom : t->y < kHintTop) --hintStrokes_;
    return hintStrokes_ <= 0;
}

void LevelStateScript::FSM_U_startTutorial() {
    if (strokeHint()) setState("tutorial2");
}

void LevelStateScript::FSM_I_tutorial2() {
    // The second half repeats the strokes at x 700 with the click animation, so the place and the
    // count are set afresh.
    place(hint_, 700, kHintTop);
    if (hint_) playAnim(hint_->get<Animation>(), "click", true);
    hintStrokes_ = kHintStrokes;
}

void LevelStateScript::FSM_U_tutorial2() {
    if (!strokeHint()) return;
    if (hint_) kill(hint_);
    // Let go together with the entity; strokeHint and place both accept a null hint.
    hint_.reset();
    setState("startLevel");
}

void LevelStateScript::FSM_I_startLevel() {
    if (curDay() == 0)
        if (const EntityPtr keeper = prefabManager->getFromPool("partner_shopowner"))
            engine->addEntity(keeper);
    // The waves start here; the level then rests in idle, one of the two states a pause can start
    // from.
    tell(pWaveCommander, "spawn");
    setState("idle");
}

// A press in another state is ignored: the presentation and the end of the day run their own
// slides and timers, which a pause would cut into.
void LevelStateScript::butPause_downHandler(const EntityPtr&) {
    const std::string now = getState();
    if (now == "idle" || now == "waitForWin") setState("pause");
}

// Only a panel at rest can be dismissed: a press while it still slides in finds "pause", not
// "paused".
void LevelStateScript::butPlay_downHandler(const EntityPtr&) {
    if (getState() == "paused") setState("unpause");
}

// The move is relative to each entity's present y, so one slide must be over before the next
// begins, or the row would come to rest off its place. The pause and unpause states wait kSlide
// for this.
void LevelStateScript::slideRow(double dy, double time) {
    for (const EntityPtr& e : buttonRow_) {
        const double y = e->get<Transform>()->y;
        slideY(e, y, y + dy, time);
    }
}

// The pause button goes the opposite way to the three buttons of the panel: it leaves as they come
// in, together with the row, and returns as they go.
void LevelStateScript::slidePausePanel(bool in) {
    for (const char* id : {"butPlay", "butSound", "butExit"})
        if (HudItem* const item = hudItem(id))
            in ? slideY(item->entity, item->hiddenY, item->shownY)
               : slideY(item->entity, item->shownY, item->hiddenY);
    if (HudItem* const pause = hudItem("butPause"))
        in ? slideY(pause->entity, pause->shownY, pause->hiddenY)
           : slideY(pause->entity, pause->hiddenY, pause->shownY);
    slideRow(in ? -kSlideIn : kSlideIn, kSlide);
}

void LevelStateScript::FSM_I_pause() {
    // Holds idle or waitForWin, whichever the press found; FSM_U_unpause goes back to it.
    pausedFrom_ = fsm->prevState();
    if (const auto scripts = engine->getSystem<brenvale::systems::BehaviourSystem>()) scripts->disable();
    if (const auto bodies = engine->getSystem<brenvale::systems::RigidBodySystem>()) bodies->bActive = false;
    slidePausePanel(true);
    timer_ = kSlide;
}

void LevelStateScript::FSM_U_pause() {
    if (countDown(timer_)) setState("paused");
}

void LevelStateScript::FSM_I_unpause() {
    slidePausePanel(false);
    timer_ = kSlide;
}

void LevelStateScript::FSM_U_unpause() {
    if (!countDown(timer_)) return;
    // The state is entered anew, so after a pause in waitForWin the check starts over with a full
    // kWinCheck. Scripts and bodies wake only now, when the time for the panel's slide is over.
    setState(pausedFrom_);
    if (const auto scripts = engine->getSystem<brenvale::systems::BehaviourSystem>()) scripts->enable();
    if (const auto bodies = engine->getSystem<brenvale::systems::RigidBodySystem>()) bodies->bActive = true;
}

void LevelStateScript::FSM_I_waitForWin() {
    winTimer_ = kWinCheck;
}

// Looks for enemies once per kWinCheck, not on each tick. A prefab counts if its name begins with
// "enemy_": rfind with position 0 tests just the start, so "my_enemy_1" does not count. One enemy
// is enough to wait another round; none means the day is won.
void LevelStateScript::FSM_U_waitForWin() {
    if (!countDown(winTimer_)) return;
    for (const EntityPtr& e : engine->entities())
        if (const auto prefab = e->get<brenvale::components::Prefab>();
            prefab && prefab->name.rfind("enemy_", 0) == 0) {
            winTimer_ = kWinCheck;
            return;
        }
    setState("win");
}

}  // namespace game::scripts::states
