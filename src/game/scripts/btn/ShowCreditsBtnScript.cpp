/*
 * Puts a picture on the stage and schedules its whole life at once as tweens: grow and fade in,
 * wait, fade and shrink out. The completion of the last tween hands the entity back, so no later
 * call has to remove it.
 */
#include "game/scripts/btn/ShowCreditsBtnScript.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/PrefabManager.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts::btn {

using brenvale::BrenApp;
using platform::tween::Easing;

const platform::reflect::ClassInfo& ShowCreditsBtnScript::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<ShowCreditsBtnScript>("scripts.btn::ShowCreditsBtnScript")
            .base<DefaultBtnScript>()
            .build();
    return info;
}

void ShowCreditsBtnScript::downCallback() {
    DefaultBtnScript::downCallback();
    // The button keeps no pointer to the picture; finding its asset among the entities is what
    // tells that it is still showing.
    for (const auto& e : engine->entities())
        if (const auto sprite = e->get<brenvale::components::SpriteRenderer>();
            sprite && sprite->drawable && sprite->drawable->asset == kPrefab)
            return;
    const auto picture = prefabManager->getFromPool(kPrefab);
    if (!picture) return;
    const auto t = picture->get<brenvale::components::Transform>();
    const auto sprite = picture->get<brenvale::components::SpriteRenderer>();
    // The picture has not joined the engine yet, so it goes straight back to the manager.
    if (!t || !sprite) return prefabManager->returnUnused(picture);
    t->x = 168;
    t->y = 86;
    // Set before the picture is added, so it does not appear at full size first.
    t->scale_x = t->scale_y = 0.1;
    sprite->alpha = 0;
    engine->addEntity(picture);

    auto& tweens = BrenApp::tweens;
    tweens.to(t, 0.3, {{&t->scale_x, 1}, {&t->scale_y, 1}}, {.easing = Easing::elasticInOut});
    tweens.to(sprite, 0.2, {{&sprite->alpha, 1}}, {.easing = Easing::quadIn});
    // Delays count from the press: the way out starts at 3 s and ends at 4 s. Without overwrite =
    // false, it would cancel the way in.
    tweens.to(sprite, 1, {{&sprite->alpha, 0}},
              {.delay = 3, .easing = Easing::elasticInOut, .overwrite = false});
    tweens.to(t, 1, {{&t->scale_x, 0.1}, {&t->scale_y, 0.1}},
              {.delay = 3,
               .easing = Easing::elasticInOut,
               .onComplete =
                   [picture] {
                       if (BrenApp::instance) BrenApp::instance->collectEntity(picture);
                   },
               .overwrite = false});
}

}  // namespace game::scripts::btn
