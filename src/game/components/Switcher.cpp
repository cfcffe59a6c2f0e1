/*
 * Registers Switcher for reflection; it has no run-time state, so every data member is a field
 * here.
 */
#include "game/components/Switcher.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

const platform::reflect::ClassInfo& Switcher::staticClass() {
    // Each string is the field's reflected name, separate from the member pointer beside it, so
    // renaming a member leaves the reflected name unchanged.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Switcher>("components::Switcher")
            .field("bSelfSwitcher", &Switcher::bSelfSwitcher)
            .field("id", &Switcher::id)
            .field("switchData", &Switcher::switchData)
            .field("soundData", &Switcher::soundData)
            .field("specialFX", &Switcher::specialFX)
            .build();
    return info;
}

}  // namespace game::components
