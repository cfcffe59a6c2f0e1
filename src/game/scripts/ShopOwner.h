#pragma once

#include <string>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts {

// The shop keeper: idles and blinks at random, and speaks through his speech bubble, whose
// animation labels are the messages ("hi", "stuff", "gardens", "walls", "guns", "partners").
// The bubble stays invisible until he first speaks.
class ShopOwner : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(ShopOwner)
public:
    ShopOwner() { enableStateMachine(); }

    // Talks for 2 s with the message in the bubble; a new message while he talks starts again.
    void say(const std::string& message);
    // The speech bubble, given by the shop screen on arrival.
    const EntityPtr& dialogLink() const { return dialogLink_; }
    void setDialogLink(EntityPtr bubble) { dialogLink_ = std::move(bubble); }
    // The message last said.
    const std::string& message() const { return message_; }

    void init(const EntityPtr& joined) override;
    void destruct() override;
    // A pose played once is followed by the talk loop after "talkIn", by the idle loop otherwise.
    void endAnimHandler(const EntityPtr& animated, const std::string& label) override;

    void FSM_I_idle();
    void FSM_U_idle();
    void FSM_I_dialog();
    void FSM_U_dialog();
    void FSM_I_endDialog();
    void FSM_U_endDialog();

private:
    EntityPtr dialogLink_;
    std::string message_;
    // Seconds left in the current pose or dialog.
    double timer = 0;
};

}  // namespace game::scripts
