#pragma once

#include <memory>
#include <string>

#include "brenvale/objects/AnimController.h"
#include "brenvale/views/valueEditors/AssetReference.h"
#include "brenvale/views/valueEditors/ChoiceEditor.h"

namespace brenvale::views::valueEditors {

// How controllers resolve: the asset manager's shared controller of the asset (null when it has none, or
// without asset manager); its first controller for a record without asset entry. A copy of no controller
// is none.
struct AnimControllerLookup {
    static std::shared_ptr<objects::AnimController> find(const std::string& asset);
    static std::shared_ptr<objects::AnimController> withoutName();
    static std::shared_ptr<objects::AnimController> copyOfNone() { return nullptr; }
};

// Codec of "brenvale.objects::AnimController" fields: "{asset:'name'}"; every animation of an asset holds
// the asset's one controller.
// Its widget chooses among the controller names; the field takes the shared controller and its
// animation state one of the controller's labels at frame 0.
class AnimControllerValueEditor : public ChoiceEditor,
                                  public SharedAssetCodec<objects::AnimController, AnimControllerLookup> {
public:
    AnimControllerValueEditor(const NameValuePair& pair, double width);
};

}  // namespace brenvale::views::valueEditors
