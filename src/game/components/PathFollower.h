#pragma once

#include <cstdint>
#include <memory>

#include "brenvale/components/SwitchCommand.h"
#include "game/objects/Waypoints.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Moves its entity along its waypoints by speed pixels per frame, a body through its velocity as a
// kinematic body, a sprite through its Transform. At an end it wraps (bLoop), turns back (bRepeat) or
// stops, disabling itself.
class PathFollower : public platform::reflect::Object {
    BV_REFLECT(PathFollower)
public:
    bool bEnabled = true;
    // Pixels per frame.
    double speed = 1;
    bool bLoop = false;
    // Ping-pong; bLoop wins.
    bool bRepeat = false;
    std::shared_ptr<objects::Waypoints> waypoints = std::make_shared<objects::Waypoints>();

    // Run-time, set afresh each time the node joins. The current segment runs from curPoint to
    // nextPoint; they are equal once the follower has stopped at an end.
    int32_t curPoint = 0;
    int32_t nextPoint = 0;
    bool forward = true;
    brenvale::components::SwitchSignal switchSignal;
};

}  // namespace game::components
