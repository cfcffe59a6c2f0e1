#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/reflect/Object.h"

namespace game::objects {

// Component keys with the switch command each is sent ("on/off", "directional", "idle/off"):
// switchTypes[i] goes to the component under types[i]. Read and written through its codec only.
class SwitchData : public platform::reflect::Object {
    BV_REFLECT(SwitchData)
public:
    // The pairs both lists hold; an entry without partner is no pair.
    std::size_t count() const {
        return types.size() < switchTypes.size() ? types.size() : switchTypes.size();
    }

    std::vector<std::string> types;
    std::vector<std::string> switchTypes;
};

}  // namespace game::objects
