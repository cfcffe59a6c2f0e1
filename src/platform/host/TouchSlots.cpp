/*
 * Searches one small array in which an empty entry is a free slot. Both claims look the finger up
 * before storing it, so no finger ever holds two slots.
 */
#include "platform/host/TouchSlots.h"

namespace platform::host {

std::optional<int> TouchSlots::claim(Finger finger) {
    if (const auto held = find(finger)) return held;
    for (int slot = 0; slot < count; ++slot)
        if (!slots_[slot]) {
            slots_[slot] = finger;
            return slot;
        }
    return std::nullopt;
}

std::optional<int> TouchSlots::claimAt(Finger finger, int slot) {
    if (slot < 0 || slot >= count) return std::nullopt;
    if (slots_[slot] && *slots_[slot] != finger) return std::nullopt;
    // A finger in slot 2 that asks for slot 5 gets nothing and keeps slot 2.
    if (const auto held = find(finger); held && *held != slot) return std::nullopt;
    slots_[slot] = finger;
    return slot;
}

std::optional<int> TouchSlots::find(Finger finger) const {
    for (int slot = 0; slot < count; ++slot)
        if (slots_[slot] == finger) return slot;
    return std::nullopt;
}

std::optional<int> TouchSlots::release(Finger finger) {
    const auto slot = find(finger);
    if (slot) slots_[*slot].reset();
    return slot;
}

}  // namespace platform::host
