#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

struct Mix_Chunk;

namespace platform::audio {

class AudioDevice;

// Bytes the mixer cannot decode.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One sound decoded whole into the device's format (OGG or WAV bytes from memory; the bytes are not
// kept). On a closed device a clip is empty: it plays as a sound that ends at once.
class SoundClip {
public:
    SoundClip() = default;
    // Throws AudioError when the device is open and the bytes do not decode.
    SoundClip(const AudioDevice& device, std::string_view bytes);

    bool empty() const { return !chunk_; }
    // Length of one play in milliseconds; 0 for an empty clip.
    double lengthMs() const;
    // The clip from startMs on (cut to a whole sample frame), sharing this clip's samples: it must not
    // outlive this clip. Empty at or past the end; the whole clip from a start of 0, less or NaN.
    SoundClip tail(double startMs) const;

    Mix_Chunk* chunk() const { return chunk_.get(); }

private:
    struct Freer {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::unique_ptr<Mix_Chunk, Freer> chunk_;
};

}  // namespace platform::audio
