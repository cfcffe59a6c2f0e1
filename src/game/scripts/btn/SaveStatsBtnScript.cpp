/*
 * Saves the game progress after the base button's callback, so that whatever the signal's handlers
 * change during the press is part of the save.
 */
#include "game/scripts/btn/SaveStatsBtnScript.h"

#include "brenvale/utils/GameConfig.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::btn {

const platform::reflect::ClassInfo& SaveStatsBtnScript::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<SaveStatsBtnScript>("scripts.btn::SaveStatsBtnScript")
            .base<DefaultBtnScript>()
            .build();
    return info;
}

void SaveStatsBtnScript::downCallback() {
    DefaultBtnScript::downCallback();
    if (config) config->saveGameStats();
}

}  // namespace game::scripts::btn
