/*
 * Turns a completed press into a screen change by adding a handler to the base button's signal;
 * the target state and scene come from registered fields.
 */
#include "game/scripts/btn/ChangeGameStateBtnScript.h"

#include "brenvale/utils/GameConfig.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::btn {

const platform::reflect::ClassInfo& ChangeGameStateBtnScript::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ChangeGameStateBtnScript>("scripts.btn::ChangeGameStateBtnScript")
            .base<DefaultBtnScript>()
            .field("state", &ChangeGameStateBtnScript::state)
            .field("file", &ChangeGameStateBtnScript::file)
            .build();
    return info;
}

void ChangeGameStateBtnScript::init(const EntityPtr& joined) {
    DefaultBtnScript::init(joined);
    // The base's init cleared the signal; its destruct clears this handler again.
    callbackSignal().add(this, &ChangeGameStateBtnScript::callbackHandler);
}

void ChangeGameStateBtnScript::callbackHandler(const EntityPtr&) {
    if (state.empty() || file.empty()) return;
    // Only the title scene blocks the shop, so the same button works from other screens. Without a
    // config the current scene is unknown and the change goes ahead.
    if (state == "menu" && file == "shop_menu" && config && config->curXMLfile == "title_menu") return;
    changeScreen(state, file);
}

}  // namespace game::scripts::btn
