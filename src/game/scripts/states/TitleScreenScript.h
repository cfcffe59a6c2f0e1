#pragma once

#include <string>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts::states {

// The title screen: pops the title and its buttons in one after another, hides the reset dialog,
// and starts the game on Play: the intro before the first day, else the shop.
class TitleScreenScript : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(TitleScreenScript)
public:
    TitleScreenScript() { enableStateMachine(); }

    void init(const EntityPtr& joined) override;
    void destruct() override;

    void FSM_I_idle();

private:
    void loadingHandler(const std::string& scene);
    void playHandler(const EntityPtr& button);
};

}  // namespace game::scripts::states
