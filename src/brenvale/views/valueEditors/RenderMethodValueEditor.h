#pragma once

#include "brenvale/objects/RenderMethod.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::RenderMethod" fields: the variant name ("none", "Y_sort", "fromAABB"), kept
// as written.
class RenderMethodValueEditor : public NamedValueCodec<objects::RenderMethod, &objects::RenderMethod::type> {
};

}  // namespace brenvale::views::valueEditors
