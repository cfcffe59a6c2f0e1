#include "platform/audio/SoundClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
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

namespace {

// The device's sample frames: bytes of one frame and frames a second; false when it is closed.
bool deviceFrames(int& bytesPerFrame, int& frequency) {
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0) return false;
    bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return bytesPerFrame > 0;
}

}  // namespace

double SoundClip::lengthMs() const {
    int bytesPerFrame = 0, frequency = 0;
    if (!chunk_ || !deviceFrames(bytesPerFrame, frequency)) return 0;
    return 1000.0 * chunk_->alen / bytesPerFrame / frequency;
}

SoundClip SoundClip::tail(double startMs) const {
    SoundClip part;
    int bytesPerFrame = 0, frequency = 0;
    if (!chunk_ || !deviceFrames(bytesPerFrame, frequency)) return part;
    const double frames = std::isnan(startMs) ? 0.0 : std::max(0.0, std::floor(startMs * frequency / 1000));
    const double skipped = frames * bytesPerFrame;
    if (skipped >= chunk_->alen) return part;
    const auto offset = static_cast<Uint32>(skipped);
    // A chunk over memory it does not own: freeing it leaves the samples to this clip.
    part.chunk_.reset(Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset));
    if (part.chunk_) part.chunk_->volume = chunk_->volume;
    return part;
}

}  // namespace platform::audio
