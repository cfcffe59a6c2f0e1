#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/scripts/btn/DefaultBtnScript.h"

namespace game::scripts {

// A gun button of the day's heads-up display: a press asks the player for the button's gun, and
// the buttons show which gun is selected. A pressed button ignores presses until the player's
// next selection redraws every button.
class HudGunButton : public btn::DefaultBtnScript {
    BV_REFLECT(HudGunButton)
public:
    using Buttons = std::map<std::string, EntityPtr>;

    // Filled by the day when it builds its display; empty (no display) before and after.
    // The buttons by gun name.
    static std::optional<Buttons> entities;
    // The ammunition texts by gun name, the pistol excepted.
    static std::optional<Buttons> bullets;

    // "selected" on the gun's button, "idle" on every other; "none" leaves every one idle.
    static void updateSelection(const std::string& gun);
    // Writes the day's shots left of each gun into its text.
    static void updateBullets();

    // "selected" or "idle".
    const std::string& state() const { return state_; }
    const std::string& gun() const { return gun_; }
    // Shows the state and takes presses again.
    void changeState(const std::string& state);

    void init(const EntityPtr& joined) override;
    void destruct() override;
    void downHandler(const EntityPtr& pressed) override;
    // The press waits for the selection instead of calling back.
    void downCallback() override {}

private:
    std::string gun_;
    std::string state_ = "idle";
};

}  // namespace game::scripts
