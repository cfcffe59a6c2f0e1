/*
 * Sends the reset dialog's pieces off the stage as an extra step after the base button's callback.
 */
#include "game/scripts/btn/HideResetOptionsBtnScript.h"

#include "game/scripts/btn/ResetDialog.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::btn {

const platform::reflect::ClassInfo& HideResetOptionsBtnScript::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<HideResetOptionsBtnScript>("scripts.btn::HideResetOptionsBtnScript")
            .base<DefaultBtnScript>()
            .build();
    return info;
}

void HideResetOptionsBtnScript::downCallback() {
    DefaultBtnScript::downCallback();
    // The signal's handlers have run by now, so the engine is tested here and not before the base
    // call.
    if (engine) ResetDialog::close(*engine);
}

}  // namespace game::scripts::btn
