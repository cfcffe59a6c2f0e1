#pragma once

#include "platform/reflect/Object.h"

namespace brenvale::components {

// Marks the camera the editor moves and draws through. Never written to documents.
class ViewportControls : public platform::reflect::Object {
    BV_REFLECT(ViewportControls)
};

}  // namespace brenvale::components
