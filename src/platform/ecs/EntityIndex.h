#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

#include "platform/ecs/Entity.h"
#include "platform/ecs/RecyclingAllocator.h"

namespace platform::ecs {

// Where each entity stands in one of the engine's lists. Entities join and leave every frame, so
// the entries are recycled: inserting and erasing allocate nothing once the index has held as many
// entities as it ever does.
using EntityIndex =
    std::unordered_map<const Entity*, std::size_t, std::hash<const Entity*>, std::equal_to<const Entity*>,
                       RecyclingAllocator<std::pair<const Entity* const, std::size_t>>>;

}  // namespace platform::ecs
