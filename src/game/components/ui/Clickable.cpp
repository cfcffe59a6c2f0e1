/*
 * Gives Clickable a class record without fields, so the touch state and the signals stay out of
 * reflection.
 */
#include "game/components/ui/Clickable.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components::ui {

const platform::reflect::ClassInfo& Clickable::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Clickable>("components.ui::Clickable").build();
    return info;
}

}  // namespace game::components::ui
