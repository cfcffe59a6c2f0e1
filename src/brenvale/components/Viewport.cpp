/*
 * Registers a camera's view size, sound switch and drawing methods as fields, and sizes a new
 * camera from the render settings. The matrices are not fields: they start unset and are reached
 * through matrices().
 */
#include "brenvale/components/Viewport.h"

#include "brenvale/systems/RenderSettings.h"
#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& Viewport::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Viewport>("brenvale.components::Viewport")
            .field("width", &Viewport::width)
            .field("height", &Viewport::height)
            .field("bReceivesSound", &Viewport::bReceivesSound)
            .field("renderMethod", &Viewport::renderMethod)
            .field("cullingMethod", &Viewport::cullingMethod)
            .build();
    return info;
}

// The size is copied once, at construction, so a later change of the settings leaves this view as
// it is. Values written to the fields afterwards replace it.
Viewport::Viewport() {
    const auto settings = systems::RenderSettings::current();
    width = settings.renderWidth;
    height = settings.renderHeight;
}

}  // namespace brenvale::components
