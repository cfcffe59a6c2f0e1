#pragma once

#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/ButtonFunction.h"

namespace game::views::valueEditors {

// Codec of "objects::ButtonFunction" fields: the name as the attribute text, unchanged.
class ButtonFunctionValueEditor
    : public brenvale::views::valueEditors::NamedValueCodec<objects::ButtonFunction,
                                                            &objects::ButtonFunction::name> {};

}  // namespace game::views::valueEditors
