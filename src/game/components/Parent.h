#pragma once

#include <memory>
#include <string>

#include "platform/ecs/Entity.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Makes its entity (the child) follow the entity whose editor id is parent_id: position,
// scale and opacity.
class Parent : public platform::reflect::Object {
    BV_REFLECT(Parent)
public:
    std::string parent_id;
    bool bInheritScale = true;

    // Run-time, reset whenever the child leaves the parent system.
    // The search for the parent has been made (found or not).
    bool inited = false;
    // The parent; kept when the parent leaves the engine.
    std::shared_ptr<platform::ecs::Entity> link;
    // The child's offset from the parent, and its own scale, taken at linking.
    double dX = 0;
    double dY = 0;
    double oScaleX = 0;
    double oScaleY = 0;
    // The child's own opacity factor against the parent's; scripts set it to fade a child.
    double dAlpha = 0;
};

}  // namespace game::components
