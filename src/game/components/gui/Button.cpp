/*
 * Registers the two texts of Button for reflection; the clip name and the redraw signal are
 * run-time state and stay out.
 */
#include "game/components/gui/Button.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components::gui {

const platform::reflect::ClassInfo& Button::staticClass() {
    // The reflected name has a dot before gui, unlike the C++ name.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Button>("components.gui::Button")
            .field("url", &Button::url)
            .field("caption", &Button::caption)
            .build();
    return info;
}

}  // namespace game::components::gui
