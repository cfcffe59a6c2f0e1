#pragma once

#include <memory>

#include "platform/ecs/Entity.h"

namespace game::scripts {

// Shakes the camera: its Transform is put back to (0, 0) first, so that shakes started one upon
// another never walk the view away, then bumped by (dx, dy) over time seconds. Nothing without a
// camera.
void shakeCamera(const std::shared_ptr<platform::ecs::Entity>& camera, double dx, double dy, double time);

}  // namespace game::scripts
