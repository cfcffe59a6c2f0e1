#pragma once

#include <string>

namespace platform::audio {

// The sound output: SDL's audio subsystem and the mixer, open for the object's lifetime. At most one
// exists at a time. A machine without sound hardware still gets a working object: it stays closed,
// says why, and everything built on it plays silently.
class AudioDevice {
public:
    // Channels 0 to kEffectVoices - 1 carry effects; channel kMusicVoice carries the music.
    static constexpr int kEffectVoices = 31;
    static constexpr int kMusicVoice = kEffectVoices;
    static constexpr int kVoices = kEffectVoices + 1;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return open_; }
    // Why the device is closed, or why OGG cannot be decoded; empty when all is well.
    const std::string& problem() const { return problem_; }

private:
    bool open_ = false;
    std::string problem_;
};

}  // namespace platform::audio
