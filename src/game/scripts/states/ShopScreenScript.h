#pragma once

#include <map>
#include <string>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts::states {

// The shop between two days, on the scene's "sceneState" entity. On arrival it grants what the
// won days unlock, redraws every purchase button and the coin counter, and presents the item the
// day just won unlocked: every purchase button off, that one drawn locked for 1.5 s, then it pops
// in. The shop never saves: grants and purchases live in the player record in memory until the
// next won day saves it, and a reload of the save drops them.
//
// The scene holds "shop_owner" (the keeper), "dialog" (his speech bubble), "player_coins" (the
// coin counter) and the purchase buttons, whose ids all begin with "but_".
class ShopScreenScript : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(ShopScreenScript)
public:
    ShopScreenScript() { enableStateMachine(); }
    ~ShopScreenScript() override;

    // The shop on the screen, from its init to its destruct; null otherwise.
    static ShopScreenScript* instance;
    // The unlock presented on this visit; "" for none.
    static std::string unlock;
    // The unlock names the shop knows, each with the id suffix of the button that shows it.
    static const std::map<std::string, std::string>& unlockToButton();

    // Sets unlock to what the last won day unlocked and grants every won day's item again,
    // raising an item only from level 0.
    static void updateUnlocks();
    // Redraws every purchase button in the engine and the coin counter.
    void updateShop();
    // The keeper speaks the message (a label of the bubble).
    void ownerSays(const std::string& message);

    // The scene's entities by editor id, filled when the scene has loaded.
    const std::map<std::string, EntityPtr>& objects() const { return objects_; }

    void init(const EntityPtr& joined) override;
    void destruct() override;

    void FSM_I_init();
    void FSM_U_update();
    void FSM_I_presentUnlock();
    void FSM_U_presentUnlock();

private:
    void loadingHandler(const std::string& scene);
    // The purchase button of the unlock being presented, or null.
    EntityPtr unlockButton() const;
    // The scene's entity of that id, or null.
    EntityPtr object(const std::string& id) const;

    std::map<std::string, EntityPtr> objects_;
    // Seconds left in the presentation.
    double timer = 0;
};

}  // namespace game::scripts::states
