#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/scripts/btn/DefaultBtnScript.h"

namespace game::scripts {

// A partner's button on the day's heads-up display: a press asks the player to launch the
// partner. It blinks and takes presses when the partner is ready, and shows the reload's progress
// while it is not.
class HudPartnerButton : public btn::DefaultBtnScript {
    BV_REFLECT(HudPartnerButton)
public:
    using Buttons = std::map<std::string, EntityPtr>;

    // The fraction that shows the ready look.
    static constexpr double kReady = -1;
    // The "progress" frames from just after the launch to the end of the reload.
    static constexpr int kFirstProgressFrame = 2;
    static constexpr int kProgressFrames = 30;

    // Filled by the day when it builds its display, by partner name; none before and after.
    static std::optional<Buttons> entities;
    // Made and dropped with `entities`; nothing fills it.
    static std::optional<Buttons> shots;

    static HudPartnerButton* of(const platform::ecs::Entity& entity);

    const std::string& partner() const { return partner_; }

    // kReady shows the ready look; any other fraction the reload still to run, from 1 just after
    // the launch to 0 at its end.
    void updateState(const std::string& state, double fraction = kReady);

    void init(const EntityPtr& joined) override;
    void destruct() override;
    void downHandler(const EntityPtr& pressed) override;
    // The launch has happened with the press; the reload look follows on the launcher's tick.
    void downCallback() override {}

private:
    std::string partner_;
};

}  // namespace game::scripts
