/*
 * Registers the designer settings of PathFollower for reflection. The position state (curPoint,
 * nextPoint, forward) and the signal stay out, since they are set up at run time.
 */
#include "game/components/PathFollower.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

const platform::reflect::ClassInfo& PathFollower::staticClass() {
    // A local static is built on the first call, and later calls get the same record.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<PathFollower>("components::PathFollower")
            .field("bEnabled", &PathFollower::bEnabled)
            .field("speed", &PathFollower::speed)
            .field("bLoop", &PathFollower::bLoop)
            .field("bRepeat", &PathFollower::bRepeat)
            .field("waypoints", &PathFollower::waypoints)
            .build();
    return info;
}

}  // namespace game::components
