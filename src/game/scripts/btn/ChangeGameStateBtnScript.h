#pragma once

#include <string>

#include "game/scripts/btn/DefaultBtnScript.h"

namespace game::scripts::btn {

// A button that changes to another screen: the state and the scene it loads.
class ChangeGameStateBtnScript : public DefaultBtnScript {
    BV_REFLECT(ChangeGameStateBtnScript)
public:
    std::string state;
    std::string file;

    void init(const EntityPtr& joined) override;

    // Nothing without a state or a scene, and nothing for the shop asked from the title screen;
    // otherwise the screen change to them.
    virtual void callbackHandler(const EntityPtr& pressed);
};

}  // namespace game::scripts::btn
