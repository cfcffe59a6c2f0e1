#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/reflect/Record.h"

namespace game {

// The per-day arrays of the configuration, rebuilt by every day's set-up and never saved, read
// and written by index. A view like PlayerRecord: an index past a list reads 0.
class DayStatus {
public:
    // -1 marks a plot that is not planted.
    static constexpr int32_t kNotPlanted = -1;

    explicit DayStatus(platform::reflect::Record& gameConfig) : record_(gameConfig) {}

    // The vegetables lying in the plot ("gardens_status").
    int32_t garden(size_t plot) const;
    void setGarden(size_t plot, int32_t count);
    // The plot's vegetables not yet carried off the field ("gardenObjects_status").
    int32_t gardenObjects(size_t plot) const;
    void setGardenObjects(size_t plot, int32_t count);
    // The day's shots left of the gun, by its number in the guns table ("guns_status").
    int32_t ammo(size_t gun) const;
    void setAmmo(size_t gun, int32_t shots);

private:
    platform::reflect::Record& record_;
};

}  // namespace game
