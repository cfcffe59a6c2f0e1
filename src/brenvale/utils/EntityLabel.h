#pragma once

#include <string>

#include "platform/ecs/Entity.h"

namespace brenvale::utils {

// How messages name an entity: its editor id and its prefab, as a scene document shows them, e.g.
// `entity "crate1" (prefab "crate")`; `an entity without id` when it carries neither.
std::string entityLabel(const platform::ecs::Entity& entity);

}  // namespace brenvale::utils
