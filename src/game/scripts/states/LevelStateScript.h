#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts::states {

// The day: builds the field from the player record when "level0" has loaded, puts the heads-up
// display on top, presents the day, walks the player in, starts the day's wave commander and waits
// for the end of the waves; pauses and resumes. The other scripts of the day reach it through the
// statics. Its enabled flag cannot be cleared, so it runs on while the day is paused.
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

    // The button row along the top edge, from the right.
    static constexpr double kRowX = 764;
    static constexpr double kRowY = 35;
    static constexpr double kRowSpacing = 55 + 5;
    static constexpr double kParking = 999;
    static constexpr double kSlideIn = 90;
    static constexpr int32_t kBossDay = 8;
    static constexpr double kWinCheck = 3;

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

    // The pause button's touch; the play button's completed press; the panel's continue button.
    void butPause_downHandler(const EntityPtr& button);
    void butPlay_downHandler(const EntityPtr& button);
    void desc_btn_callbackHandler(const EntityPtr& button);

private:
    void loadingFinishedHandler(const std::string& scene);
    void hudLoadingFinishedHandler(const std::string& scene);
    void buildField();
    void buildHud();
    void buildButtonRow();
    void fillAmmunition();
    EntityPtr addRowEntity(const std::string& prefab, double x, double y);
    // Counts the countdown down by one step; true once it has dropped below zero.
    bool countDown(double& seconds) const;
    // One stroke of the hint pointer; true when its strokes are done.
    bool strokeHint();
    void slideRow(double dy);
    void slidePausePanel(bool in);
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
};

}  // namespace game::scripts::states
