#pragma once

#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/CollectableType.h"

namespace game::views::valueEditors {

// Codec of "objects::CollectableType" fields: the type as the attribute text, unchanged.
class CollectableTypeValueEditor
    : public brenvale::views::valueEditors::NamedValueCodec<objects::CollectableType,
                                                            &objects::CollectableType::type> {};

}  // namespace game::views::valueEditors
