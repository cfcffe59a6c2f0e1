#pragma once

#include "brenvale/views/valueEditors/Editor.h"

namespace brenvale::views::valueEditors {

// The widget of a field no other widget can show: its name and "UNSUPPORTED".
class UnsuportedValueEditor : public Editor {
public:
    UnsuportedValueEditor(const NameValuePair& pair, double width);
};

}  // namespace brenvale::views::valueEditors
