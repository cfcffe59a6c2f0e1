#pragma once

#include <memory>
#include <string>

#include "brenvale/objects/RenderData.h"
#include "brenvale/views/valueEditors/AssetReference.h"
#include "brenvale/views/valueEditors/ChoiceEditor.h"

namespace brenvale::views::valueEditors {

// How drawables resolve: the asset manager's shared drawable of the name (null for a name with no atlas
// entry and no library clip, or without asset manager); a random library clip's drawable for a record
// without asset entry and for a copy of no drawable.
struct RenderDataLookup {
    static std::shared_ptr<objects::RenderData> find(const std::string& asset);
    static std::shared_ptr<objects::RenderData> withoutName();
    static std::shared_ptr<objects::RenderData> copyOfNone() { return withoutName(); }
};

// Codec of "brenvale.objects::RenderData" fields: "{asset:'name'}". Every sprite that names an asset
// holds the asset's one first drawable, whichever frame it showed when written.
// Its widget chooses among the drawable names; the field takes the shared drawable.
class RenderDataValueEditor : public ChoiceEditor,
                              public SharedAssetCodec<objects::RenderData, RenderDataLookup> {
public:
    RenderDataValueEditor(const NameValuePair& pair, double width);
};

}  // namespace brenvale::views::valueEditors
