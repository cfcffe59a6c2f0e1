/*
 * Registers the placement of an entity as fields and chooses where a new one starts. The
 * constructor asks halfOf for each axis, which reads the shared configuration at that moment;
 * later changes to the configuration do not move existing transforms.
 */
#include "brenvale/components/Transform.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/reflect/Record.h"

namespace brenvale::components {

namespace {
// Half of the stage size in the configuration's record; 0 before the configuration is read.
double halfOf(const char* key) {
    // Both the configuration and the record inside it can be null, and the test must come before
    // the record is read.
    const auto& config = BrenApp::config;
    if (!config || !config->gameConfig) return 0;
    const platform::reflect::Value size = config->gameConfig->get(key);
    // A value that is not a number counts as 0 for its own axis alone. The division is in floating
    // point, so a width of 405 gives 202.5.
    return size.isNumeric() ? size.toNumber() / 2 : 0;
}
}  // namespace

// These initialisers replace the header's zeros for x and y; scale, rotation and mirror keep their
// defaults there.
Transform::Transform() : x(halfOf("width")), y(halfOf("height")) {}

const platform::reflect::ClassInfo& Transform::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Transform>("brenvale.components::Transform")
            .field("x", &Transform::x)
            .field("y", &Transform::y)
            .field("scale_x", &Transform::scale_x)
            .field("scale_y", &Transform::scale_y)
            .field("rotation", &Transform::rotation)
            .field("mirror", &Transform::mirror)
            .build();
    return info;
}

}  // namespace brenvale::components
