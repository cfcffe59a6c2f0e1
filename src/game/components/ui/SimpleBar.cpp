/*
 * Registers only the growth direction of SimpleBar; scales, drawables and the update signal are
 * run-time state and stay out.
 */
#include "game/components/ui/SimpleBar.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components::ui {

const platform::reflect::ClassInfo& SimpleBar::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<SimpleBar>("components.ui::SimpleBar")
            .field("bAlignByY", &SimpleBar::bAlignByY)
            .build();
    return info;
}

}  // namespace game::components::ui
