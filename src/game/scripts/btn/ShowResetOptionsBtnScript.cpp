/*
 * Brings the reset dialog's pieces onto the stage as an extra step after the base button's
 * callback.
 */
#include "game/scripts/btn/ShowResetOptionsBtnScript.h"

#include "game/scripts/btn/ResetDialog.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::btn {

const platform::reflect::ClassInfo& ShowResetOptionsBtnScript::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ShowResetOptionsBtnScript>("scripts.btn::ShowResetOptionsBtnScript")
            .base<DefaultBtnScript>()
            .build();
    return info;
}

void ShowResetOptionsBtnScript::downCallback() {
    DefaultBtnScript::downCallback();
    // Pressing again while the dialog is open replays the slide, since open puts the pieces back
    // at their starts.
    if (engine) ResetDialog::open(*engine);
}

}  // namespace game::scripts::btn
