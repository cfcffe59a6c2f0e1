#pragma once

#include "brenvale/objects/CullingMethod.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::CullingMethod" fields: the variant name ("none", "AABB"), kept as written.
class CullingMethodValueEditor
    : public NamedValueCodec<objects::CullingMethod, &objects::CullingMethod::type> {};

}  // namespace brenvale::views::valueEditors
