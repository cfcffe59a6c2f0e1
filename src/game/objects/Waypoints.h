#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"
#include "platform/reflect/Value.h"

namespace game::objects {

// A path as the flat list x0, y0, rotation0, x1, ... (rotations in radians). Read and written
// through its codec only.
class Waypoints : public platform::reflect::Object {
    BV_REFLECT(Waypoints)
public:
    // (the path's entity, a record with x, y and rotation)
    using MoveSignal =
        platform::ecs::Signal<std::shared_ptr<platform::ecs::Entity>, platform::reflect::Value>;

    // Whole points only: the list read from a document is not checked to be a multiple of three,
    // and readers must not step past its end.
    std::size_t count() const { return points.size() / 3; }

    std::vector<double> points;

    // Run-time: the entity whose path this is, bound by the path editing overlay; never saved or copied.
    std::weak_ptr<platform::ecs::Entity> entity;
    MoveSignal moveSignal;
};

}  // namespace game::objects
