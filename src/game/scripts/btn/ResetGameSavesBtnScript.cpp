/*
 * Wipes both saves once a press has completed, then has the application change back to the title
 * screen.
 */
#include "game/scripts/btn/ResetGameSavesBtnScript.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::btn {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& ResetGameSavesBtnScript::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ResetGameSavesBtnScript>("scripts.btn::ResetGameSavesBtnScript")
            .base<DefaultBtnScript>()
            .build();
    return info;
}

void ResetGameSavesBtnScript::downCallback() {
    DefaultBtnScript::downCallback();
    // Checked before anything is wiped, so the saves are not reset when no screen change can
    // follow.
    if (!config || !BrenApp::instance) return;
    config->resetGameStatsSaves();
    config->resetAchievementSaves();
    // The level-select screen reads the ratings; its first level opens afresh.
    auto& levels = config->levelsStats();
    // The first level sits at index 1, so the list needs two entries; an entry that is not a
    // record is left alone.
    if (levels.size() > 1 && levels[1].isRecord()) levels[1].record().set("rating", int32_t{0});
    BrenApp::instance->changeScreen([] {
        BrenApp::instance->changeState("menu");
        BrenApp::instance->loadSceneFile("title_menu");
    });
}

}  // namespace game::scripts::btn
