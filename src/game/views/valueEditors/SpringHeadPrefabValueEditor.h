#pragma once

#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/SpringHeadPrefab.h"

namespace game::views::valueEditors {

// Codec of "objects::SpringHeadPrefab" fields: the prefab as the attribute text, unchanged.
// Its widget chooses among the prefabs that carry a spring head.
class SpringHeadPrefabValueEditor
    : public brenvale::views::valueEditors::ChoiceEditor,
      public brenvale::views::valueEditors::NamedValueCodec<objects::SpringHeadPrefab,
                                                            &objects::SpringHeadPrefab::prefab> {
public:
    SpringHeadPrefabValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);
};

}  // namespace game::views::valueEditors
