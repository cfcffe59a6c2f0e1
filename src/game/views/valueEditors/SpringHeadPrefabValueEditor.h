#pragma once

#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/SpringHeadPrefab.h"

namespace game::views::valueEditors {

// Codec of "objects::SpringHeadPrefab" fields: the prefab as the attribute text, unchanged.
class SpringHeadPrefabValueEditor
    : public brenvale::views::valueEditors::NamedValueCodec<objects::SpringHeadPrefab,
                                                            &objects::SpringHeadPrefab::prefab> {};

}  // namespace game::views::valueEditors
