#pragma once

#include <cstdint>

namespace platform::audio {

// Names one play of a sound on one channel. The generation tells plays of the same channel apart, so
// a handle kept past the end of its sound never reaches the sound that reuses the channel. The
// default handle is the silent voice: every operation on it does nothing.
struct VoiceHandle {
    int channel = -1;
    uint32_t generation = 0;

    bool silent() const { return channel < 0; }
    bool operator==(const VoiceHandle&) const = default;
};

}  // namespace platform::audio
