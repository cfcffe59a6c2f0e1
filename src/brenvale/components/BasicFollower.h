#pragma once

#include <memory>
#include <string>

#include "platform/ecs/Entity.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// Keeps the entity's position at an offset from the entity whose EditorProperties id is followId.
class BasicFollower : public platform::reflect::Object {
    BV_REFLECT(BasicFollower)
public:
    std::string followId;
    double offsetX = 0;
    double offsetY = 0;
    // Leave that coordinate of the follower alone.
    bool ignoreX = false;
    bool ignoreY = false;

    // Run time: the followed entity, set once by the follower system's link pass. Held weakly, so that a
    // target gone from memory is never read.
    std::weak_ptr<platform::ecs::Entity> entity;
};

}  // namespace brenvale::components
