#include <exception>

#include "brenvale/utils/DataOperations.h"
#include "brenvale/views/valueEditors/UnsuportedValueEditor.h"

namespace brenvale::utils {

using views::valueEditors::Editor;
using views::valueEditors::NameValuePair;
using views::valueEditors::UnsuportedValueEditor;

std::shared_ptr<Editor> DataOperations::getVariableEditor(const NameValuePair& pair, double width) {
    if (const auto* codec = variableEditor(pair.type); codec && codec->widget) {
        // A widget throws when the field lacks what it shows: no value, no controller, no tile set.
        try {
            if (auto widget = codec->widget(pair, width)) return widget;
        } catch (const std::exception&) {
        }
    }
    return std::make_shared<UnsuportedValueEditor>(pair, width);
}

}  // namespace brenvale::utils
