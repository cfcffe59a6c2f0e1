#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "brenvale/utils/DataOperations.h"
#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::utils {

// The factory of a system, recorded with its component in the registry.
template <class System>
DataOperations::SystemFactory systemOf() {
    return [] { return std::make_shared<System>(); };
}

// Registers the codec class of a field type under its type key, and with it the class's inspector
// widget when the class is one.
template <class Editor>
void addCodec(const std::string& typeKey) {
    using views::valueEditors::NameValuePair;
    auto codec = views::valueEditors::codecOf<Editor>();
    if constexpr (std::is_constructible_v<Editor, const NameValuePair&, double>)
        codec.widget = [](const NameValuePair& pair,
                          double width) -> std::shared_ptr<views::valueEditors::Editor> {
            return std::make_shared<Editor>(pair, width);
        };
    DataOperations::addVariableEditor(typeKey, codec);
}

}  // namespace brenvale::utils
