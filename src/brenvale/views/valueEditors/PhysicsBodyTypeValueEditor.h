#pragma once

#include "brenvale/objects/PhysicsBodyType.h"
#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::PhysicsBodyType" fields: "static", "dynamic" or "kinematic", kept as written.
// Its widget chooses among the three kinds.
class PhysicsBodyTypeValueEditor
    : public ChoiceEditor,
      public NamedValueCodec<objects::PhysicsBodyType, &objects::PhysicsBodyType::group> {
public:
    PhysicsBodyTypeValueEditor(const NameValuePair& pair, double width);
};

}  // namespace brenvale::views::valueEditors
