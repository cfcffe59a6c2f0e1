/*
 * Registers the counts and layout of IconBar for reflection. The asset is left out because it is
 * taken from the sprite's drawable when the bar enters its system.
 */
#include "game/components/gui/IconBar.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components::gui {

const platform::reflect::ClassInfo& IconBar::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<IconBar>("components.gui::IconBar")
            .field("maxValue", &IconBar::maxValue)
            .field("curValue", &IconBar::curValue)
            .field("align", &IconBar::align)
            .field("interval", &IconBar::interval)
            .build();
    return info;
}

}  // namespace game::components::gui
