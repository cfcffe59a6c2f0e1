#pragma once

#include <cstddef>

#include "platform/reflect/Object.h"
#include "platform/reflect/Value.h"

namespace game::objects {

// A day's waves: the flat list enemy type, delay, enemy type, delay, ... The delays keep the
// kind they were read or typed with (int, Number, or text). Read and written through its codec only.
class WaveList : public platform::reflect::Object {
    BV_REFLECT(WaveList)
public:
    // Whole pairs only: a trailing type without delay is no pair.
    std::size_t count() const { return types.size() / 2; }

    platform::reflect::List types;
};

}  // namespace game::objects
