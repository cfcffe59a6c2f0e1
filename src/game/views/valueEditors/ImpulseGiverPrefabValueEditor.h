#pragma once

#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/ImpulseGiverPrefab.h"

namespace game::views::valueEditors {

// Codec of "objects::ImpulseGiverPrefab" fields: the prefab as the attribute text, unchanged.
class ImpulseGiverPrefabValueEditor
    : public brenvale::views::valueEditors::NamedValueCodec<objects::ImpulseGiverPrefab,
                                                            &objects::ImpulseGiverPrefab::prefab> {};

}  // namespace game::views::valueEditors
