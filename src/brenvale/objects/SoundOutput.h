#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace brenvale::objects {

// The run's one sound device and its mixer, opened at the first sound and kept to the end of the
// run, across every state. A device that cannot open leaves a closed one behind: sounds then play
// silently and end at once, so the voices are taken and given back as with sound.
class SoundOutput {
public:
    // Opens the device at the first call.
    static SoundOutput& instance();
    // Null until a sound has asked for the device: nothing has played, so nothing can end.
    static SoundOutput* opened();

    // Only instance() can make one.
    class Key {
        friend class SoundOutput;
        Key() = default;
    };
    explicit SoundOutput(Key);

    platform::audio::AudioDevice& device() { return *device_; }
    platform::audio::Mixer& mixer() { return *mixer_; }

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

private:
    std::unique_ptr<platform::audio::AudioDevice> device_;
    std::unique_ptr<platform::audio::Mixer> mixer_;
};

}  // namespace brenvale::objects
