/*
 * Decodes a sound lazily and caches the clip for one device at a time.
 */
#include "brenvale/objects/EmbeddedSound.h"

namespace brenvale::objects {

EmbeddedSound::EmbeddedSound(std::string key, std::string_view bytes) : key_(std::move(key)), bytes_(bytes) {}

const platform::audio::SoundClip& EmbeddedSound::clip(const platform::audio::AudioDevice& device) {
    if (!clip_ || decodedFor_ != &device) {
        // Should decoding throw, clip_ and decodedFor_ keep their values and the next call tries
        // again.
        clip_ = std::make_unique<platform::audio::SoundClip>(device, bytes_.view());
        decodedFor_ = &device;
    }
    return *clip_;
}

}  // namespace brenvale::objects
