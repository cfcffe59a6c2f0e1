#pragma once

#include <memory>
#include <string>

#include "brenvale/utils/DataOperations.h"
#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::utils {

// The factory of a system, recorded with its component in the registry.
template <class System>
DataOperations::SystemFactory systemOf() {
    return [] { return std::make_shared<System>(); };
}

// Registers the codec class of a field type under its type key.
template <class Editor>
void addCodec(const std::string& typeKey) {
    DataOperations::addVariableEditor(typeKey, views::valueEditors::codecOf<Editor>());
}

}  // namespace brenvale::utils
