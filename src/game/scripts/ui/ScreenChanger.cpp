#include "game/scripts/ui/ScreenChanger.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/utils/PrefabManager.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::ui {

using brenvale::BrenApp;

const platform::reflect::ClassInfo& ScreenChanger::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ScreenChanger>("scripts.ui::ScreenChanger")
            .base<brenvale::scripts::MonoBehaviour>()
            .field("timer", &ScreenChanger::timer)
            .field("time", &ScreenChanger::time)
            .build();
    return info;
}

void ScreenChanger::setup(bool bIn, Callback callback) {
    const auto cover = BrenApp::prefabManager ? BrenApp::prefabManager->getFromPool(kPrefab) : nullptr;
    const auto behaviour = cover ? cover->get<brenvale::components::Behaviour>() : nullptr;
    const auto script = behaviour ? behaviour->scriptAs<ScreenChanger>() : nullptr;
    if (!script) {
        if (cover) BrenApp::prefabManager->returnUnused(cover);
        // Each call waits for its own update end; the signal keys its listeners by the callback.
        auto pending = std::make_shared<Callback>(std::move(callback));
        BrenApp::engine->updateComplete.addOnce(pending.get(), [pending] {
            if (*pending) (*pending)();
        });
        return;
    }
    script->bIn_ = bIn;
    script->callback_ = std::move(callback);
    BrenApp::engine->addEntity(cover);
}

void ScreenChanger::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    time = timer = kFadeTime;
}

void ScreenChanger::destruct() {
    // The pooled cover must not keep what the callback holds alive until its next use.
    callback_ = {};
    MonoBehaviour::destruct();
}

void ScreenChanger::update() {
    time -= BrenApp::timeStep;
    if (time >= 0) {
        if (spriteRenderer) spriteRenderer->alpha = bIn_ ? 1 - time / timer : time / timer;
        return;
    }
    if (!bIn_) return kill();
    // Outside the system loop: the change removes every system, this script's own included. A
    // callback that changes no state finds the cover still there and is called again next update.
    BrenApp::engine->updateComplete.addOnce(this, [callback = callback_] {
        if (callback) callback();
        setup();
    });
}

}  // namespace game::scripts::ui
