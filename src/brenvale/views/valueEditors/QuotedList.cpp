/*
 * Writes and reads the bracketed list text; reading removes the brackets itself and leaves the
 * quotes and commas to DataOperations.
 */
#include "brenvale/views/valueEditors/QuotedList.h"

#include "brenvale/utils/DataOperations.h"

namespace brenvale::views::valueEditors {

std::string quotedList(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        text += '\'';
        text += items[i];
        text += '\'';
    }
    return text + "]";
}

platform::reflect::List readQuotedList(std::string_view text) {
    // Text too short to hold both brackets gives an empty list and keeps size() - 2 from wrapping
    // around.
    if (text.size() < 2) return {};
    return utils::DataOperations::stringToArray(text.substr(1, text.size() - 2)).list();
}

}  // namespace brenvale::views::valueEditors
