#pragma once

#include "brenvale/objects/CollisionGroup.h"
#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::CollisionGroup" fields: the group name, kept as written when no configured
// group has it.
// Its widget chooses among the configured collision groups.
class CollisionGroupValueEditor
    : public ChoiceEditor,
      public NamedValueCodec<objects::CollisionGroup, &objects::CollisionGroup::group> {
public:
    CollisionGroupValueEditor(const NameValuePair& pair, double width);
};

}  // namespace brenvale::views::valueEditors
