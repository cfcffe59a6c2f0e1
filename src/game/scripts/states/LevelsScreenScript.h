#pragma once

#include <string>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts::states {

// Dresses the level buttons of a level-select screen once its scene has loaded: each button whose
// caption is a level number other than 0 gets a face drawn from its library clip, with the
// number in the clip's card ("but", text field "caption") and the level's rating ("rating":
// frame 1 locked, 2 + rating otherwise), and pops in after the buttons before it. A locked level
// is drawn at half opacity. The first level is always open.
class LevelsScreenScript : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(LevelsScreenScript)
public:
    LevelsScreenScript() { enableStateMachine(); }

    void init(const EntityPtr& joined) override;
    void destruct() override;

    void FSM_I_idle();

private:
    void loadingHandler(const std::string& scene);
};

}  // namespace game::scripts::states
