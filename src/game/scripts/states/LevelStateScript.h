#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/scripts/MonoBehaviour.h"
#include "platform/tween/Easing.h"

namespace game::scripts::states {

// The day: builds the field from the player record when "level0" has loaded, puts the heads-up
// display on top, presents the day, walks the player in, starts the day's wave commander and waits
// for the end of the waves; pauses and resumes; ends the day with the harvest and the trophy, or
// with the defeat. It is the one place where progress is saved. The other scripts of the day reach
// it through the statics. Its enabled flag cannot be cleared, so it runs on while the day is paused.
class LevelStateScript : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(LevelStateScript)
public:
    using EntityPtr = brenvale::scripts::MonoBehaviour::EntityPtr;

    static constexpr size_t kPlots = 5;
    using Gardens = std::array<EntityPtr, kPlots>;

    // A heads-up entity and the two heights it slides between.
    struct HudItem {
        EntityPtr entity;
        double shownY = 0;
        double hiddenY = 0;
    };

    // One vegetable of the harvest: still in its plot ("spawnVeg", lifted out first) or lying in
    // the field ("collectVeg").
    struct Reward {
        EntityPtr entity;  // the vegetable; its plot until it is lifted out
        std::string action;
        int32_t num = 0;   // the plot
        std::string type;  // the vegetable's name
        double x = 0;
        double y = 0;
    };

    // The button row along the top edge, from the right.
    static constexpr double kRowX = 764;
    static constexpr double kRowY = 35;
    static constexpr double kRowSpacing = 55 + 5;
    static constexpr double kParking = 999;
    static constexpr double kSlideIn = 90;
    // The heads-up slides of the presentation and the pause.
    static constexpr double kSlide = 0.5;
    static constexpr int32_t kBossDay = 8;
    static constexpr double kWinCheck = 3;
    // The end of the day: the heads-up row and the coin counter take this long to move.
    static constexpr double kEndSlide = 1;

    LevelStateScript() { enableStateMachine(); }

    // The running day; null between days.
    static LevelStateScript* instance;
    // The player and the wave commander of the last set-up.
    static EntityPtr pPlayer;
    static EntityPtr pWaveCommander;

    // The running day's state. Nothing without a running day. "waitForWin" and "lose" are taken
    // only while the day is in play ("idle" or "waitForWin"): once it is won, lost or paused no
    // late report changes its end.
    static void changeState(const std::string& state);
    // Among the plots holding a vegetable, the one nearest to the entity (a lower number on a
    // tie); null when none is nearer than 9999 px.
    static EntityPtr getNearestGarden(const platform::ecs::Entity& entity);
    // A vegetable of the plot has been carried off the field; the day is lost with the last.
    static void gardenObjectStolen(int32_t plot);
    // Shows on every plot what the day's arrays say it holds.
    static void updateGardenObjects();
    // Owns every partner whose day has come; the day's unlock becomes today's start name.
    static void updateUnlocks();
    // The plots of the running day by number; five nulls without one.
    static const Gardens& gardens();
    // Today's unlock presented before the day ("" for none), as the last updateUnlocks left it.
    static const std::string& unlock() { return unlock_; }

    // 1 to 7 for the days 0 to 20, 8 for the boss day.
    static int32_t dayNumber(int32_t curDay) { return curDay / 3 + 1; }
    // "dawn", "dusk" or "midnight".
    static const char* timeOfDay(int32_t curDay);
    static bool isPartner(const std::string& name);

    bool bEnabled() const override { return true; }
    void setBEnabled(bool) override { _bEnabled = true; }

    void init(const EntityPtr& joined) override;
    void destruct() override;

    const std::map<std::string, HudItem>& hudItems() const { return hudItems_; }
    int32_t gardens_amount() const { return gardensAmount_; }
    // The buttons and ammunition texts of the row, which slide together; the icons follow their
    // buttons through their parent links.
    const std::vector<EntityPtr>& buttonRow() const { return buttonRow_; }
    // The state the pause interrupted.
    const std::string& pausedFrom() const { return pausedFrom_; }
    // The harvest still to be paid, in order.
    const std::vector<Reward>& rewards() const { return rewards_; }
    // No vegetable was lost: the harvest counts every planted plot.
    bool flawless() const { return flawless_; }

    // Switches the clickable system off first, so no press reaches the screen being left.
    void changeScreen(const std::string& state, const std::string& scene) override;

    void FSM_I_init();
    void FSM_I_begin();
    void FSM_U_begin();
    void FSM_I_showPartner();
    void FSM_U_showPartner();
    void FSM_I_presentUnlock();
    void FSM_I_hideUnlock();
    void FSM_U_hideUnlock();
    void FSM_I_waitForBunny();
    void FSM_U_waitForBunny();
    void FSM_I_presentHUD();
    void FSM_U_presentHUD();
    void FSM_I_startTutorial();
    void FSM_U_startTutorial();
    void FSM_I_tutorial2();
    void FSM_U_tutorial2();
    void FSM_I_startLevel();
    void FSM_I_pause();
    void FSM_U_pause();
    void FSM_I_unpause();
    void FSM_U_unpause();
    void FSM_I_waitForWin();
    void FSM_U_waitForWin();
    void FSM_I_win();
    void FSM_U_win();
    void FSM_I_collectReward();
    void FSM_I_goThroughRewardList();
    void FSM_U_goThroughRewardList();
    void FSM_I_spawnVeg();
    void FSM_U_spawnVeg();
    void FSM_I_collectVeg();
    void FSM_I_awaitCollection();
    void FSM_U_awaitCollection();
    void FSM_I_showWinHUD();
    void FSM_U_showWinHUD();
    void FSM_I_lose();
    void FSM_U_lose();
    void FSM_I_showLoseHUD();

    // The pause button's touch; the play button's completed press; the panel's continue button.
    void butPause_downHandler(const EntityPtr& button);
    void butPlay_downHandler(const EntityPtr& button);
    void desc_btn_callbackHandler(const EntityPtr& button);
    // The win's next button: advances the day and saves (reloads on the boss day), asks for the
    // advertisement and goes to the shop (after the boss day, to the outro).
    void winButCallbackHandler(const EntityPtr& button);
    // The replay buttons of the win and the loss and the heads-up exit: back to the last save,
    // then the first day again or the shop.
    void loseButCallbackHandler(const EntityPtr& button);

private:
    // The script on an entity, when it has one; its state set, when it has one.
    static std::shared_ptr<brenvale::scripts::MonoBehaviour> scriptOf(const EntityPtr& e);
    static void tell(const EntityPtr& e, const std::string& state);
    static void place(const EntityPtr& e, double x, double y);
    // A heads-up slide of y alone. Unlike the helpers that stop every tween of the entity first,
    // it leaves a button's own press squeeze running, so a button moved while it is being
    // pressed still comes back to its size.
    static void slideY(const EntityPtr& e, double from, double to, double time = kSlide,
                       platform::tween::Easing easing = platform::tween::Easing::elasticOut);

    void loadingFinishedHandler(const std::string& scene);
    void hudLoadingFinishedHandler(const std::string& scene);
    void buildField();
    void buildHud();
    void buildButtonRow();
    void fillAmmunition();
    // An instance of the prefab placed at (x, y), not yet added; null without the prefab.
    EntityPtr takeFromPool(const std::string& prefab, double x, double y);
    // The same, added to the engine.
    EntityPtr addFromPool(const std::string& prefab, double x, double y);
    // Counts the countdown down by one step; true once it has dropped below zero.
    bool countDown(double& seconds) const;
    // One stroke of the hint pointer; true when its strokes are done.
    bool strokeHint();
    void slideRow(double dy, double time);
    void slidePausePanel(bool in);
    // The heads-up row and the pause button leave as the day ends.
    void clearHudForTheEnd();
    // A button of the end screens, popped in; the handler hears its presses.
    void addEndButton(const EntityPtr& button, double delay,
                      void (LevelStateScript::*handler)(const EntityPtr&));
    // The first press of an end button wins; any later one does nothing. Switches presses off.
    bool leave(const EntityPtr& button);
    void showCoins(int32_t coins);
    HudItem* hudItem(const std::string& id);

    static std::string unlock_;

    std::map<std::string, HudItem> hudItems_;
    Gardens gardens_{};
    int32_t gardensAmount_ = 0;
    std::vector<EntityPtr> buttonRow_;
    EntityPtr banner_;
    EntityPtr panel_;
    std::vector<EntityPtr> panelParts_;
    EntityPtr endCoin_;
    EntityPtr endCoins_;
    EntityPtr partnerWalker_;
    EntityPtr hint_;
    int32_t hintStrokes_ = 0;
    double timer_ = 0;
    double winTimer_ = 0;
    std::string pausedFrom_ = "idle";
    std::vector<Reward> rewards_;
    bool flawless_ = false;
    // The vegetable being lifted out of its plot: a step per tick in each axis, and where it lands.
    double throwX_ = 0;
    double throwY_ = 0;
    double throwToX_ = 0;
    double throwToY_ = 0;
    EntityPtr shining_;
    bool leaving_ = false;
};

}  // namespace game::scripts::states
