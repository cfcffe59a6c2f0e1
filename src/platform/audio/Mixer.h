#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/VoiceHandle.h"

namespace platform::audio {

// The voices of the device: kEffectVoices effect voices and one music voice, each one mixer channel.
// At most one exists at a time, and it must not outlive its device. Main thread only.
//
// A voice is busy from its play until its end is delivered by pumpCompletions() or until it is
// stopped, so what is free changes only between the caller's frames, never under its feet. On a
// closed device, and for an empty clip, a sound plays silently and ends at once: its end is
// delivered at the next pump, so callers keep the same bookkeeping with or without sound.
class Mixer {
public:
    explicit Mixer(const AudioDevice& device);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Plays on the lowest free effect voice. `loops` counts the repeats after the first play (0 plays
    // once), a negative count repeats for ever. Volume 0 to 1, pan -1 (left) to 1 (right); values
    // outside are clamped and NaN counts as 0. Every effect voice busy: the silent handle.
    // Each play, repeats included, starts startMs into the clip; started at or past its end, it plays
    // as an empty clip does. The clip must outlive the play.
    VoiceHandle playEffect(const SoundClip& clip, int loops, double volume, double pan, double startMs = 0);
    // Stops the music playing, without its end being delivered, and plays the clip centred.
    VoiceHandle playMusic(const SoundClip& clip, int loops, double volume, double startMs = 0);

    // Ends the play at once; its end is never delivered. Stale and silent handles do nothing.
    void stop(VoiceHandle voice);
    void stopEffects();
    void stopMusic();

    void setVolume(VoiceHandle voice, double volume);
    void setPan(VoiceHandle voice, double pan);
    // The values asked for, clamped, whatever the mute flags; 0 for a handle that no longer plays.
    double volume(VoiceHandle voice) const;
    double pan(VoiceHandle voice) const;
    bool isPlaying(VoiceHandle voice) const;
    int freeEffectVoices() const;

    // The voices whose sound ended by itself since the last call, after the last repeat; they are
    // free again. The list stays valid until the next call.
    const std::vector<VoiceHandle>& pumpCompletions();

    // Muted voices keep playing at volume 0; unmuting restores their volume at once.
    void setEffectsMuted(bool muted);
    void setMusicMuted(bool muted);
    bool effectsMuted() const { return effectsMuted_; }
    bool musicMuted() const { return musicMuted_; }

private:
    struct Voice {
        uint32_t generation = 0;
        bool playing = false;
        double volume = 1;
        double pan = 0;
        // What plays of a clip started past its beginning; kept until the channel plays again.
        std::unique_ptr<SoundClip> tail;
    };

    VoiceHandle start(int channel, const SoundClip& clip, int loops, double volume, double pan,
                      double startMs);
    const Voice* find(VoiceHandle voice) const;
    bool muted(int channel) const;
    void applyVolume(int channel) const;
    void applyPan(int channel) const;

    const AudioDevice& device_;
    std::array<Voice, AudioDevice::kVoices> voices_{};
    uint32_t lastGeneration_ = 0;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
    // Swapped with the queue the mixer's thread fills, so a pump allocates nothing.
    std::vector<VoiceHandle> drained_;
    std::vector<VoiceHandle> finished_;
};

}  // namespace platform::audio
