#pragma once

#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/PrefabSelector.h"

namespace game::views::valueEditors {

// Codec of "objects::PrefabSelector" fields: the prefab as the attribute text, unchanged.
// Its widget chooses among every prefab.
class PrefabSelectorValueEditor
    : public brenvale::views::valueEditors::ChoiceEditor,
      public brenvale::views::valueEditors::NamedValueCodec<objects::PrefabSelector,
                                                            &objects::PrefabSelector::prefab> {
public:
    PrefabSelectorValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);
};

}  // namespace game::views::valueEditors
