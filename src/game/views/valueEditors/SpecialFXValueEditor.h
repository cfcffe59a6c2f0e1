#pragma once

#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/SpecialFX.h"

namespace game::views::valueEditors {

// Codec of "objects::SpecialFX" fields: the group as the attribute text, unchanged.
class SpecialFXValueEditor
    : public brenvale::views::valueEditors::NamedValueCodec<objects::SpecialFX, &objects::SpecialFX::group> {
};

}  // namespace game::views::valueEditors
