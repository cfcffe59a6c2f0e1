#pragma once

#include "brenvale/views/valueEditors/ChoiceEditor.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"
#include "game/objects/ButtonFunction.h"

namespace game::views::valueEditors {

// Codec of "objects::ButtonFunction" fields: the name as the attribute text, unchanged.
// Its widget chooses among the button operations.
class ButtonFunctionValueEditor
    : public brenvale::views::valueEditors::ChoiceEditor,
      public brenvale::views::valueEditors::NamedValueCodec<objects::ButtonFunction,
                                                            &objects::ButtonFunction::name> {
public:
    ButtonFunctionValueEditor(const brenvale::views::valueEditors::NameValuePair& pair, double width);
};

}  // namespace game::views::valueEditors
