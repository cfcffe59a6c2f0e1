#include "platform/audio/SoundClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace platform::audio {

void SoundClip::Freer::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SoundClip::SoundClip(const AudioDevice& device, std::string_view bytes) {
    // Decoding converts to the device's format, which exists only while the device is open.
    if (!device.isOpen()) return;
    if (bytes.size() > static_cast<size_t>(INT_MAX)) throw AudioError("sound bytes too large");
    SDL_RWops* const rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) throw AudioError(std::string("cannot read sound bytes: ") + SDL_GetError());
    chunk_.reset(Mix_LoadWAV_RW(rw, 1));
    if (!chunk_) throw AudioError(std::string("cannot decode sound: ") + Mix_GetError());
}

double SoundClip::lengthMs() const {
    if (!chunk_) return 0;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency == 0) return 0;
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return 1000.0 * chunk_->alen / bytesPerFrame / frequency;
}

}  // namespace platform::audio
