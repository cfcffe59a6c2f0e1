/*
 * Gives a new collectable type its default from the game configuration and registers that type
 * name for reflection.
 */
#include "game/objects/CollectableType.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::objects {

CollectableType::CollectableType() {
    const auto& config = brenvale::BrenApp::config;
    if (!config) return;
    const auto types = config->gameConfig->get("collectable_types");
    // The first entry becomes the default, converted to text; a value that is no list leaves the
    // type empty.
    if (types.isList() && !types.list().empty()) type = types.list().front().toText();
}

const platform::reflect::ClassInfo& CollectableType::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<CollectableType>("objects::CollectableType")
            .field("type", &CollectableType::type)
            .build();
    return info;
}

}  // namespace game::objects
