#pragma once

#include "game/scripts/btn/DefaultBtnScript.h"

namespace game::scripts::btn {

// The sound button: each press steps the sound state (all on, music off, all off, all on again),
// and the face shows the state from the moment the button enters a screen. The face is the
// button's library clip with its child "mc" at frame state + 1.
class SoundStateBtnScript : public DefaultBtnScript {
    BV_REFLECT(SoundStateBtnScript)
public:
    void init(const EntityPtr& joined) override;
    void downCallback() override;

    // Shows the current state, drawn once per state under the key clip + "state" + state. A
    // button whose clip is not in the library keeps its face.
    void updateGraphics();
};

}  // namespace game::scripts::btn
