#pragma once

#include <memory>
#include <string>

#include "platform/audio/VoiceHandle.h"
#include "platform/ecs/Signal.h"

namespace brenvale::systems {
class SoundSystem;
}

namespace brenvale::objects {

// One voice: plays a registered sound by key, once or looping, at a volume and pan, and says when
// the sound has ended by itself. Muting keeps the sound running at volume 0. Voices are made by
// the sound system and reused for the whole run; hold one as std::shared_ptr.
class Wave : public std::enable_shared_from_this<Wave> {
public:
    // What the voice plays on: an effect voice of the mixer, the music voice, or nothing at all.
    enum class Kind { effect, music, silent };

    explicit Wave(Kind kind);
    Wave(const Wave&) = delete;
    Wave& operator=(const Wave&) = delete;

    // Stops what the voice plays, without completion, then plays the key from `start` milliseconds
    // into it, each repeat too. A key without sound ("none" included) plays a random registered sound;
    // with none registered, bytes that do not decode, or a start at or past the sound's end, the voice
    // plays silence that ends at once. The silent kind plays nothing.
    std::shared_ptr<Wave> play(const std::string& key, bool loop = false, double volume = 1, double pan = 0,
                               double start = 0);
    // Stops the sound; soundCompletedSignal is not sent.
    void kill();

    // The key last played, empty before the first play.
    const std::string& asset() const { return asset_; }
    bool playing() const { return !voice_.silent(); }

    // What was asked for: volume 0 to 1, pan -1 (left) to 1 (right), unclamped.
    double volume() const { return volume_; }
    void setVolume(double volume);
    double pan() const { return pan_; }
    void setPan(double pan);
    bool muted() const { return muted_; }
    void setMuted(bool muted);
    // What the channel is given (clamped, 0 while muted); 0 while the voice does not play.
    double appliedVolume() const;
    double appliedPan() const;

    // Sent after the last play of the sound has ended by itself, once the voice is free again.
    platform::ecs::Signal<std::shared_ptr<Wave>> soundCompletedSignal;

private:
    friend class systems::SoundSystem;

    // The natural end, as the mixer reported it: forget the channel, then tell the listeners.
    void finish();
    double audibleVolume() const { return muted_ ? 0.0 : volume_; }

    const Kind kind_;
    std::string asset_;
    platform::audio::VoiceHandle voice_;
    double volume_ = 1;
    double pan_ = 0;
    bool muted_ = false;
};

}  // namespace brenvale::objects
