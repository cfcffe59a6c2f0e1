#pragma once

#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/ButtonStateSwitcher.h"

namespace game::views::valueEditors {

// Codec of "objects::ButtonStateSwitcher" fields: the name as the attribute text, unchanged.
// Its widget chooses among the button state switches.
class ButtonStateSwitcherValueEditor
    : public brenvale::views::valueEditors::ChoiceEditor,
      public brenvale::views::valueEditors::NamedValueCodec<objects::ButtonStateSwitcher,
                                                            &objects::ButtonStateSwitcher::name> {
public:
    ButtonStateSwitcherValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);
};

}  // namespace game::views::valueEditors
