#pragma once

#include "brenvale/objects/RenderMethod.h"
#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::RenderMethod" fields: the variant name ("none", "Y_sort", "fromAABB"), kept
// as written.
// Its widget chooses among the drawing variants.
class RenderMethodValueEditor : public ChoiceEditor,
                                public NamedValueCodec<objects::RenderMethod, &objects::RenderMethod::type> {
public:
    RenderMethodValueEditor(const NameValuePair& pair, double width);
};

}  // namespace brenvale::views::valueEditors
