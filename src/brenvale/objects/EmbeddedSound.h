#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/SoundClip.h"
#include "platform/host/KeptBytes.h"

namespace platform::audio {
class AudioDevice;
}

namespace brenvale::objects {

// A registered sound: its encoded bytes, decoded for the sound device on first play. Sounds are
// registered at start-up, before the sound system opens its device, so decoding waits for it.
class EmbeddedSound {
public:
    explicit EmbeddedSound(std::string key, std::string_view bytes);

    const std::string& key() const { return key_; }
    std::string_view bytes() const { return bytes_.view(); }
    // Decoded once per device; an empty clip on a closed device. Throws platform::audio::AudioError
    // when the device is open and the bytes do not decode.
    const platform::audio::SoundClip& clip(const platform::audio::AudioDevice& device);

private:
    std::string key_;
    platform::host::KeptBytes bytes_;
    std::unique_ptr<platform::audio::SoundClip> clip_;
    const platform::audio::AudioDevice* decodedFor_ = nullptr;
};

}  // namespace brenvale::objects
