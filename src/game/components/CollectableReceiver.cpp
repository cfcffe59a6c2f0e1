/*
 * Describes CollectableReceiver to reflection by its switch and its running totals; the two
 * signals are left out because they are run-time wiring, not data.
 */
#include "game/components/CollectableReceiver.h"

#include "platform/reflect/ClassBuilder.h"

namespace game::components {

const platform::reflect::ClassInfo& CollectableReceiver::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<CollectableReceiver>("components::CollectableReceiver")
            .field("bEnabled", &CollectableReceiver::bEnabled)
            .field("types", &CollectableReceiver::types)
            .build();
    return info;
}

}  // namespace game::components
