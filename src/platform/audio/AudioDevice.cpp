/*
 * Opens SDL's audio subsystem and then the mixer, and closes them in reverse order. A failed
 * opening undoes its own earlier steps and leaves open_ false, so the destructor has nothing to
 * release. Missing OGG support is noted but does not stop the opening.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform::audio {

namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;
}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = std::string("no audio: ") + SDL_GetError();
        return;
    }
    // Without this the mixer decodes only WAVE, AIFF and VOC.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) problem_ = std::string("no OGG: ") + Mix_GetError();
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
        problem_ = std::string("no audio: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL_mixer opens with 8 channels; the higher effect voices and the music channel exist only
    // after this.
    Mix_AllocateChannels(kVoices);
    open_ = true;
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform::audio
