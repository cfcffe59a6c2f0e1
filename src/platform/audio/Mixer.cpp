#include "platform/audio/Mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "platform/audio/SoundClip.h"

namespace platform::audio {

namespace {

// The mixer reports a channel's end through a plain function, on its own thread for a natural end
// and on the caller's thread inside Mix_HaltChannel. Both only queue; the main thread sorts them out.
struct EndQueue {
    std::mutex mutex;
    std::vector<VoiceHandle> ended;
    // The generation playing on each channel, read by the mixer's thread when the channel ends.
    std::array<std::atomic<uint32_t>, AudioDevice::kVoices> generations{};
    bool taken = false;
};

EndQueue& endQueue() {
    static EndQueue queue;
    return queue;
}

void SDLCALL onChannelFinished(int channel) {
    if (channel < 0 || channel >= AudioDevice::kVoices) return;
    EndQueue& queue = endQueue();
    const uint32_t generation = queue.generations[channel].load(std::memory_order_acquire);
    const std::lock_guard lock(queue.mutex);
    queue.ended.push_back({channel, generation});
}

double clampOrZero(double value, double low, double high) {
    return std::isnan(value) ? 0.0 : std::clamp(value, low, high);
}

constexpr size_t kQueueCapacity = 4 * AudioDevice::kVoices;

}  // namespace

Mixer::Mixer(const AudioDevice& device) : device_(device) {
    EndQueue& queue = endQueue();
    {
        const std::lock_guard lock(queue.mutex);
        if (queue.taken) throw std::logic_error("only one Mixer may exist at a time");
        queue.taken = true;
        queue.ended.clear();
        queue.ended.reserve(kQueueCapacity);
    }
    drained_.reserve(kQueueCapacity);
    finished_.reserve(kQueueCapacity);
    if (device_.isOpen()) {
        Mix_HaltChannel(-1);
        Mix_ChannelFinished(onChannelFinished);
    }
}

Mixer::~Mixer() {
    if (device_.isOpen()) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
    }
    EndQueue& queue = endQueue();
    const std::lock_guard lock(queue.mutex);
    queue.ended.clear();
    queue.taken = false;
}

VoiceHandle Mixer::playEffect(const SoundClip& clip, int loops, double volume, double pan, double startMs) {
    for (int channel = 0; channel < AudioDevice::kEffectVoices; ++channel)
        if (!voices_[channel].playing) return start(channel, clip, loops, volume, pan, startMs);
    return {};
}

VoiceHandle Mixer::playMusic(const SoundClip& clip, int loops, double volume, double startMs) {
    stopMusic();
    return start(AudioDevice::kMusicVoice, clip, loops, volume, 0.0, startMs);
}

VoiceHandle Mixer::start(int channel, const SoundClip& clip, int loops, double volume, double pan,
                         double startMs) {
    Voice& voice = voices_[channel];
    if (++lastGeneration_ == 0) ++lastGeneration_;
    voice.generation = lastGeneration_;
    voice.playing = true;
    voice.volume = clampOrZero(volume, 0, 1);
    voice.pan = clampOrZero(pan, -1, 1);
    // The channel is silent now, so the tail of its previous play can go.
    voice.tail = startMs > 0 ? std::make_unique<SoundClip>(clip.tail(startMs)) : nullptr;
    const SoundClip& played = voice.tail ? *voice.tail : clip;
    const VoiceHandle handle{channel, voice.generation};
    endQueue().generations[channel].store(voice.generation, std::memory_order_release);

    bool sounding = false;
    if (device_.isOpen() && !played.empty()) {
        // Volume and panning stay on a channel from one play to the next, so both are set every time.
        applyVolume(channel);
        applyPan(channel);
        sounding = Mix_PlayChannel(channel, played.chunk(), loops < 0 ? -1 : loops) == channel;
    }
    // A sound that cannot be heard still ends, unless it was to repeat for ever.
    if (!sounding && loops >= 0) {
        EndQueue& queue = endQueue();
        const std::lock_guard lock(queue.mutex);
        queue.ended.push_back(handle);
    }
    return handle;
}

void Mixer::stop(VoiceHandle voice) {
    if (!find(voice)) return;
    // Cleared first: the halt reports the end synchronously, and the pump drops it.
    voices_[voice.channel].playing = false;
    if (device_.isOpen()) Mix_HaltChannel(voice.channel);
}

void Mixer::stopEffects() {
    for (int channel = 0; channel < AudioDevice::kEffectVoices; ++channel)
        stop({channel, voices_[channel].generation});
}

void Mixer::stopMusic() {
    stop({AudioDevice::kMusicVoice, voices_[AudioDevice::kMusicVoice].generation});
}

void Mixer::setVolume(VoiceHandle voice, double volume) {
    if (!find(voice)) return;
    voices_[voice.channel].volume = clampOrZero(volume, 0, 1);
    applyVolume(voice.channel);
}

void Mixer::setPan(VoiceHandle voice, double pan) {
    if (!find(voice)) return;
    voices_[voice.channel].pan = clampOrZero(pan, -1, 1);
    applyPan(voice.channel);
}

double Mixer::volume(VoiceHandle voice) const {
    const Voice* const found = find(voice);
    return found ? found->volume : 0.0;
}

double Mixer::pan(VoiceHandle voice) const {
    const Voice* const found = find(voice);
    return found ? found->pan : 0.0;
}

bool Mixer::isPlaying(VoiceHandle voice) const {
    return find(voice) != nullptr;
}

int Mixer::freeEffectVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.begin() + AudioDevice::kEffectVoices,
                                          [](const Voice& voice) { return !voice.playing; }));
}

const std::vector<VoiceHandle>& Mixer::pumpCompletions() {
    {
        EndQueue& queue = endQueue();
        const std::lock_guard lock(queue.mutex);
        drained_.swap(queue.ended);
    }
    finished_.clear();
    // Ends of stopped plays, and of plays the channel has moved past, are dropped here.
    for (const VoiceHandle ended : drained_) {
        if (!find(ended)) continue;
        voices_[ended.channel].playing = false;
        finished_.push_back(ended);
    }
    drained_.clear();
    return finished_;
}

void Mixer::setEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    for (int channel = 0; channel < AudioDevice::kEffectVoices; ++channel)
        if (voices_[channel].playing) applyVolume(channel);
}

void Mixer::setMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (voices_[AudioDevice::kMusicVoice].playing) applyVolume(AudioDevice::kMusicVoice);
}

const Mixer::Voice* Mixer::find(VoiceHandle voice) const {
    if (voice.channel < 0 || voice.channel >= AudioDevice::kVoices) return nullptr;
    const Voice& found = voices_[voice.channel];
    return found.playing && found.generation == voice.generation ? &found : nullptr;
}

bool Mixer::muted(int channel) const {
    return channel == AudioDevice::kMusicVoice ? musicMuted_ : effectsMuted_;
}

void Mixer::applyVolume(int channel) const {
    if (!device_.isOpen()) return;
    const double volume = muted(channel) ? 0.0 : voices_[channel].volume;
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::applyPan(int channel) const {
    if (!device_.isOpen()) return;
    // Full level on the side panned towards, the other side fading linearly to silence.
    const double pan = voices_[channel].pan;
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 - pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 + pan)));
    Mix_SetPanning(channel, left, right);
}

}  // namespace platform::audio
