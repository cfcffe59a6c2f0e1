/*
 * Exposes the pointer part of the input record by name: button states, their timers and the
 * pointer's position. The signals are left out of the table too, so listeners reach them through
 * the object itself.
 */
#include "brenvale/components/InputHandler.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

// The key counters and touch slots are read by code, never through the field table.
const platform::reflect::ClassInfo& InputHandler::staticClass() {
    // A reader of the timers through this table must expect NaN before the first press: until then
    // both mouseDownTimer == 0 and mouseDownTimer > 10 are false.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<InputHandler>("brenvale.components::InputHandler")
            .field("mouseIsDown", &InputHandler::mouseIsDown)
            .field("mouseDownTimer", &InputHandler::mouseDownTimer)
            .field("rightMouseIsDown", &InputHandler::rightMouseIsDown)
            .field("rightMouseDownTimer", &InputHandler::rightMouseDownTimer)
            .field("middleMouseIsDown", &InputHandler::middleMouseIsDown)
            .field("middleMouseDownTimer", &InputHandler::middleMouseDownTimer)
            .field("mouseX", &InputHandler::mouseX)
            .field("mouseY", &InputHandler::mouseY)
            .field("mouseWorldX", &InputHandler::mouseWorldX)
            .field("mouseWorldY", &InputHandler::mouseWorldY)
            .field("mouseIsOutside", &InputHandler::mouseIsOutside)
            .build();
    return info;
}

}  // namespace brenvale::components
