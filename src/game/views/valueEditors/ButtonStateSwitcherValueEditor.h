#pragma once

#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/ButtonStateSwitcher.h"

namespace game::views::valueEditors {

// Codec of "objects::ButtonStateSwitcher" fields: the name as the attribute text, unchanged.
class ButtonStateSwitcherValueEditor
    : public brenvale::views::valueEditors::NamedValueCodec<objects::ButtonStateSwitcher,
                                                            &objects::ButtonStateSwitcher::name> {};

}  // namespace game::views::valueEditors
