/*
 * Builds one XML attribute; only the value is escaped, so the name must already be a valid
 * attribute name.
 */
#include "brenvale/views/valueEditors/ValueCodec.h"

#include "brenvale/utils/XMLOperations.h"

namespace brenvale::views::valueEditors {

std::string attributeText(const std::string& name, const std::string& text) {
    return " " + name + "=\"" + utils::XMLOperations::escapeAttribute(text) + "\"";
}

}  // namespace brenvale::views::valueEditors
