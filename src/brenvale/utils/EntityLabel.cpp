/*
 * Builds the text from two optional components, treating an absent component and one holding an
 * empty string alike, so a prefab name can still follow an entity that has no id.
 */
#include "brenvale/utils/EntityLabel.h"

#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Prefab.h"

namespace brenvale::utils {

std::string entityLabel(const platform::ecs::Entity& entity) {
    const auto* props = entity.find<components::EditorProperties>();
    const auto* prefab = entity.find<components::Prefab>();
    const bool hasId = props && !props->id.empty();
    const bool hasPrefab = prefab && !prefab->name.empty();
    std::string label = hasId ? "entity \"" + props->id + "\"" : "an entity without id";
    if (hasPrefab) label += " (prefab \"" + prefab->name + "\")";
    return label;
}

}  // namespace brenvale::utils
