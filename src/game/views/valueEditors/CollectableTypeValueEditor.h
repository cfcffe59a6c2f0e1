#pragma once

#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/CollectableType.h"

namespace game::views::valueEditors {

// Codec of "objects::CollectableType" fields: the type as the attribute text, unchanged.
// Its widget chooses among the configured collectable types.
class CollectableTypeValueEditor
    : public brenvale::views::valueEditors::ChoiceEditor,
      public brenvale::views::valueEditors::NamedValueCodec<objects::CollectableType,
                                                            &objects::CollectableType::type> {
public:
    CollectableTypeValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);
};

}  // namespace game::views::valueEditors
