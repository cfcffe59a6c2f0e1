/*
 * Registers the settings of the joint, its angle limits and its motor, as fields. The joint and
 * body handles and bInited are not listed: they describe one built joint, not its set-up.
 */
#include "brenvale/components/RevoluteJoint.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& RevoluteJoint::staticClass() {
    // No conversion is declared for the angles, so they are given in the members' own radians: a
    // quarter turn is about 1.571, not 90.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<RevoluteJoint>("brenvale.components::RevoluteJoint")
            .field("angleLower", &RevoluteJoint::angleLower)
            .field("angleUpper", &RevoluteJoint::angleUpper)
            .field("bAngleLimitEnabled", &RevoluteJoint::bAngleLimitEnabled)
            .field("motorTorqueMax", &RevoluteJoint::motorTorqueMax)
            .field("motorSpeed", &RevoluteJoint::motorSpeed)
            .field("bMotorEnabled", &RevoluteJoint::bMotorEnabled)
            .build();
    return info;
}

}  // namespace brenvale::components
