#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/Object.h"

namespace brenvale::components {

// Marks an entity as an instance of the named template of the prefab manager.
class Prefab : public platform::reflect::Object {
    BV_REFLECT(Prefab)
public:
    std::string name;
    int32_t precache = 0;

    // Run-time state, not a field: documents never hold it and copies never take it.
    bool bInPool() const { return inPool_; }
    void setInPool(bool inPool) { inPool_ = inPool; }

private:
    bool inPool_ = false;
};

}  // namespace brenvale::components
