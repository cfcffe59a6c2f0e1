#pragma once

#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/PrefabSelector.h"

namespace game::views::valueEditors {

// Codec of "objects::PrefabSelector" fields: the prefab as the attribute text, unchanged.
class PrefabSelectorValueEditor
    : public brenvale::views::valueEditors::NamedValueCodec<objects::PrefabSelector,
                                                            &objects::PrefabSelector::prefab> {};

}  // namespace game::views::valueEditors
