#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform::host {

// Gives each finger on the screen one of 32 slots for as long as it touches. The platform's
// finger ids are arbitrary 64-bit numbers; the game indexes its touch records by slot.
class TouchSlots {
public:
    static constexpr int count = 32;

    // A finger, named by the device that reports it and the id the device gives it.
    struct Finger {
        std::int64_t device;
        std::int64_t id;
        bool operator==(const Finger&) const = default;
    };

    // The lowest free slot, or nothing when all are taken (the touch is then ignored).
    // A finger that holds a slot keeps it.
    std::optional<int> claim(Finger finger);
    // That very slot, or nothing when another finger holds it.
    std::optional<int> claimAt(Finger finger, int slot);
    std::optional<int> find(Finger finger) const;
    // Frees the finger's slot and names it.
    std::optional<int> release(Finger finger);

private:
    std::array<std::optional<Finger>, count> slots_;
};

}  // namespace platform::host
