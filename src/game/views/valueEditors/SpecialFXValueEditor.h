#pragma once

#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/SpecialFX.h"

namespace game::views::valueEditors {

// Codec of "objects::SpecialFX" fields: the group as the attribute text, unchanged.
// Its widget chooses "none" or an effect of the catalogue.
class SpecialFXValueEditor
    : public brenvale::views::valueEditors::ChoiceEditor,
      public brenvale::views::valueEditors::NamedValueCodec<objects::SpecialFX, &objects::SpecialFX::group> {
public:
    SpecialFXValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);
};

}  // namespace game::views::valueEditors
