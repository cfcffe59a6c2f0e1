#pragma once

#include "brenvale/objects/CullingMethod.h"
#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::CullingMethod" fields: the variant name ("none", "AABB"), kept as written.
// Its widget chooses among the culling variants.
class CullingMethodValueEditor
    : public ChoiceEditor,
      public NamedValueCodec<objects::CullingMethod, &objects::CullingMethod::type> {
public:
    CullingMethodValueEditor(const NameValuePair& pair, double width);
};

}  // namespace brenvale::views::valueEditors
