#pragma once

#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/ImpulseGiverPrefab.h"

namespace game::views::valueEditors {

// Codec of "objects::ImpulseGiverPrefab" fields: the prefab as the attribute text, unchanged.
// Its widget chooses among the prefabs that carry an impulse giver.
class ImpulseGiverPrefabValueEditor
    : public brenvale::views::valueEditors::ChoiceEditor,
      public brenvale::views::valueEditors::NamedValueCodec<objects::ImpulseGiverPrefab,
                                                            &objects::ImpulseGiverPrefab::prefab> {
public:
    ImpulseGiverPrefabValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);
};

}  // namespace game::views::valueEditors
