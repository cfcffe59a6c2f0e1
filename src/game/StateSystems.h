#pragma once

#include <memory>
#include <span>
#include <typeinfo>

#include "platform/ecs/System.h"

namespace game {

// One row of the state table: how to make the system, its priority, and whether the editor
// state gets it too (the editor runs only input, animation, sprites, sound and text).
struct SystemRow {
    std::shared_ptr<platform::ecs::System> (*make)();
    const std::type_info& type;  // of the system made
    int priority;
    bool inEditor;
};

// The systems of every state, in the order App::changeState adds them. Equal priorities run in
// this order, and node lists hear of a new entity in the order their systems made them.
std::span<const SystemRow> stateSystems();

}  // namespace game
