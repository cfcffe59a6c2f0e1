#pragma once

#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::components {

// The entity's name for scripts and systems, and the editor's lock. Only entities that
// carry it are drawn.
class EditorProperties : public platform::reflect::Object {
    BV_REFLECT(EditorProperties)
public:
    std::string id;
    bool bLocked = false;
};

}  // namespace brenvale::components
