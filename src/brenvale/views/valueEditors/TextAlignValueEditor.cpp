/*
 * Writes an alignment word as an attribute, and gives an empty string when the value holds no
 * TextAlign.
 */
#include "brenvale/views/valueEditors/TextAlignValueEditor.h"

namespace brenvale::views::valueEditors {

std::string TextAlignValueEditor::serialize(const std::string& name, const Value& value) {
    const auto align = value.objectAs<objects::TextAlign>();
    if (!align) return {};
    return attributeText(name, align->value.empty() ? "null" : align->value);
}

}  // namespace brenvale::views::valueEditors
