#pragma once

#include <memory>

#include "platform/ecs/Entity.h"

namespace platform::ecs {

// What the engine tells every node list, whatever its node type. Each call looks at the
// entity as it is now, so a list stays right when handlers change the entity meanwhile.
class NodeListBase {
public:
    virtual ~NodeListBase() = default;

private:
    friend class Engine;
    virtual void entityAdded(const std::shared_ptr<Entity>& entity) = 0;
    virtual void entityRemoved(const Entity& entity) = 0;
    virtual void componentAdded(const std::shared_ptr<Entity>& entity, const ClassInfo& cls) = 0;
    virtual void componentRemoved(const Entity& entity, const ClassInfo& cls) = 0;
    // Reports every node as removed, in order.
    virtual void removeAll() = 0;
};

}  // namespace platform::ecs
