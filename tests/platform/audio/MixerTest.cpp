/*
 * Plays short generated clips through a real audio device and mixer to check voice allocation,
 * completion, stopping, volume, pan and muting. Effects share a pool of channels while music has a
 * channel of its own. A play returns a VoiceHandle, and later calls act only while that handle
 * still names the current play on its channel. Ends are reported when the test pumps the mixer, so
 * tests that wait for a sound go through pumpUntil, which collects the delivered handles.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/WavBytes.h"

namespace platform::audio {
namespace {

using test::wavBytes;

// Holds one open device, the mixer on it and a 30 ms clip. Each test starts with all voices free
// and nothing delivered.
class MixerTest : public ::testing::Test {
protected:
    // Selects SDL's dummy driver, so no sound hardware is needed. The last argument 0 keeps a
    // driver already set in the environment, and this has to happen before the first device is
    // opened.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    void SetUp() override {
        device_ = std::make_unique<AudioDevice>();
        ASSERT_TRUE(device_->isOpen()) << device_->problem();
        mixer_ = std::make_unique<Mixer>(*device_);
        blip_ = std::make_unique<SoundClip>(*device_, wavBytes(30));
    }

    // Goes in reverse order of creation: the clip and the mixer were both built on the device, so
    // it is closed last.
    void TearDown() override {
        blip_.reset();
        mixer_.reset();
        device_.reset();
    }

    // Pumps until the predicate holds for everything delivered so far; false when time runs out.
    bool pumpUntil(const std::function<bool()>& done) {
        // At most 2500 rounds of at least 2 ms, so a sound that never ends fails after about five
        // seconds instead of hanging. A predicate that already holds returns without pumping.
        for (int i = 0; i < 2500 && !done(); ++i) {
            SDL_Delay(2);
            const std::vector<VoiceHandle>& ended = mixer_->pumpCompletions();
            // Each pump hands over only its own batch, so the handles are gathered here for later
            // checks on order and number.
            delivered_.insert(delivered_.end(), ended.begin(), ended.end());
        }
        return done();
    }

    // Compares whole handles, so a later play on the same channel is not mistaken for this one.
    bool wasDelivered(VoiceHandle voice) const {
        return std::find(delivered_.begin(), delivered_.end(), voice) != delivered_.end();
    }

    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<SoundClip> blip_;
    std::vector<VoiceHandle> delivered_;
};

TEST_F(MixerTest, ThirtyOneEffectVoicesThenSilenceWhileMusicKeepsItsOwn) {
    std::vector<VoiceHandle> voices;
    for (int i = 0; i < AudioDevice::kEffectVoices; ++i) {
        // The arguments after the clip are repeats, volume and pan. Repeats of -1 loop without
        // end, so no voice frees itself while the pool is being filled.
        voices.push_back(mixer_->playEffect(*blip_, -1, 1, 0));
        ASSERT_FALSE(voices.back().silent());
        EXPECT_EQ(voices.back().channel, i);
    }
    EXPECT_EQ(mixer_->freeEffectVoices(), 0);
    // With the pool full, a further effect gets a silent handle; it neither cuts off a playing
    // sound nor borrows the music voice.
    const VoiceHandle extra = mixer_->playEffect(*blip_, 0, 1, 0);
    EXPECT_TRUE(extra.silent());
    EXPECT_FALSE(mixer_->isPlaying(extra));

    const VoiceHandle music = mixer_->playMusic(*blip_, -1, 1);
    EXPECT_EQ(music.channel, AudioDevice::kMusicVoice);
    EXPECT_TRUE(mixer_->isPlaying(music));

    // A freed voice is taken again by the next effect, as a new play.
    mixer_->stop(voices[7]);
    const VoiceHandle again = mixer_->playEffect(*blip_, 0, 1, 0);
    // Channel 7 is the only free one, so it must be the one taken. The handle still differs from
    // the old one, as a handle stands for a play and not for a channel.
    EXPECT_EQ(again.channel, 7);
    EXPECT_NE(again, voices[7]);
    EXPECT_TRUE(mixer_->playEffect(*blip_, 0, 1, 0).silent());

    mixer_->stopEffects();
    EXPECT_EQ(mixer_->freeEffectVoices(), AudioDevice::kEffectVoices);
    EXPECT_TRUE(mixer_->isPlaying(music));
    mixer_->stopMusic();
    EXPECT_FALSE(mixer_->isPlaying(music));
}

TEST_F(MixerTest, CompletionComesOnceAfterTheLastRepeat) {
    // Nine repeats make ten plays of 30 ms, about 300 ms in all, against 30 ms for the single play
    // started after it.
    const VoiceHandle repeated = mixer_->playEffect(*blip_, 9, 1, 0);
    const VoiceHandle once = mixer_->playEffect(*blip_, 0, 1, 0);
    // Busy until the end is delivered, even if the mixer has finished meanwhile.
    SDL_Delay(50);
    EXPECT_TRUE(mixer_->isPlaying(once));

    // Waiting for the longer sound lets both ends arrive in one wait and shows that the repeats do
    // not report their own ends.
    ASSERT_TRUE(pumpUntil([&] { return wasDelivered(repeated); }));
    EXPECT_TRUE(wasDelivered(once)) << "the repeated sound ended before a single play of it";
    EXPECT_EQ(std::count(delivered_.begin(), delivered_.end(), repeated), 1);
    EXPECT_FALSE(mixer_->isPlaying(repeated));
    EXPECT_EQ(mixer_->freeEffectVoices(), AudioDevice::kEffectVoices);
}

TEST_F(MixerTest, APlayStartedIntoItsClipPlaysOnlyTheRest) {
    const SoundClip long_(*device_, wavBytes(1000));
    const SoundClip short_(*device_, wavBytes(200));
    // 30 ms left of the long clip: it ends well before the whole short one, and sounds meanwhile.
    const VoiceHandle late = mixer_->playEffect(long_, 0, 1, 0, 970);
    const VoiceHandle whole = mixer_->playEffect(short_, 0, 1, 0);
    // Starting at 1000 ms in a 1000 ms clip leaves nothing to play, yet the end is still
    // delivered, so a caller waiting for it is not left hanging.
    const VoiceHandle pastTheEnd = mixer_->playMusic(long_, 0, 1, 1000);
    EXPECT_TRUE(mixer_->isPlaying(late));

    ASSERT_TRUE(pumpUntil([&] { return wasDelivered(late); }));
    // 30 ms against 200 ms: had the start offset been ignored, the long clip would have taken 1000
    // ms and the short one would have ended first.
    EXPECT_FALSE(wasDelivered(whole)) << "the short sound ended before what was left of the long one";
    EXPECT_TRUE(wasDelivered(pastTheEnd)) << "a start past the end ends at once";
    ASSERT_TRUE(pumpUntil([&] { return wasDelivered(whole); }));
}

TEST_F(MixerTest, StoppedVoicesSignalNothing) {
    const VoiceHandle looping = mixer_->playEffect(*blip_, -1, 1, 0);
    const VoiceHandle replaced = mixer_->playMusic(*blip_, 0, 1);
    // There is one music voice, so this play replaces the previous one, which counts as stopped
    // and reports no end.
    const VoiceHandle music = mixer_->playMusic(*blip_, 0, 1);
    EXPECT_FALSE(mixer_->isPlaying(replaced));
    const VoiceHandle stoppedEarly = mixer_->playEffect(*blip_, 0, 1, 0);
    mixer_->stop(looping);
    mixer_->stop(stoppedEarly);
    // Takes the stopped voice's channel; the stopped plays' ends must not be taken for its end.
    const VoiceHandle reuse = mixer_->playEffect(*blip_, 0, 1, 0);
    EXPECT_EQ(reuse.channel, looping.channel);

    // Both awaited sounds start after the plays they replaced, so their ends leave time for a
    // wrongly reported earlier one to show up.
    ASSERT_TRUE(pumpUntil([&] { return wasDelivered(reuse) && wasDelivered(music); }));
    EXPECT_FALSE(wasDelivered(looping));
    EXPECT_FALSE(wasDelivered(stoppedEarly));
    EXPECT_FALSE(wasDelivered(replaced));
}

TEST_F(MixerTest, StaleHandleNeverReachesTheSoundThatReusesItsChannel) {
    const VoiceHandle first = mixer_->playEffect(*blip_, 0, 1, 0);
    ASSERT_TRUE(pumpUntil([&] { return wasDelivered(first); }));
    // Volume and pan differ from what the stale handle sets below, so any call that got through
    // would be visible.
    const VoiceHandle second = mixer_->playEffect(*blip_, -1, 0.5, 0.25);
    ASSERT_EQ(second.channel, first.channel);

    mixer_->setVolume(first, 1);
    mixer_->setPan(first, -1);
    mixer_->stop(first);
    EXPECT_FALSE(mixer_->isPlaying(first));
    EXPECT_TRUE(mixer_->isPlaying(second));
    EXPECT_DOUBLE_EQ(mixer_->volume(second), 0.5);
    EXPECT_DOUBLE_EQ(mixer_->pan(second), 0.25);
    // Passing -1 to Mix_Volume reads the channel without changing it. SDL_mixer's full volume is
    // 128, so 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(second.channel, -1), 64);
}

TEST_F(MixerTest, SilentHandleIsHarmless) {
    const VoiceHandle playing = mixer_->playEffect(*blip_, -1, 0.5, 0);
    // A default-constructed handle is silent: setters and stop do nothing with it, and its volume
    // reads as 0.
    const VoiceHandle silent;
    mixer_->setVolume(silent, 1);
    mixer_->setPan(silent, 1);
    mixer_->stop(silent);
    EXPECT_FALSE(mixer_->isPlaying(silent));
    EXPECT_DOUBLE_EQ(mixer_->volume(silent), 0);
    EXPECT_TRUE(mixer_->isPlaying(playing));
    EXPECT_DOUBLE_EQ(mixer_->volume(playing), 0.5);
}

TEST_F(MixerTest, VolumeAndPanAreClamped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double volumeIn, panIn, volume, pan;
        int mixVolume;
    };
    // Volume is held to 0..1 and pan to -1..1, so 1.5 and 2 become 1 and 1. NaN becomes 0 for
    // both, which means no sound and a centred pan.
    const Case cases[] = {
        {0.5, 0.5, 0.5, 0.5, 64}, {1.5, 2, 1, 1, 128}, {-0.5, -3, 0, -1, 0},
        {nan, nan, 0, 0, 0},      {1, -1, 1, -1, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volumeIn << " pan " << c.panIn);
        const VoiceHandle played = mixer_->playEffect(*blip_, -1, c.volumeIn, c.panIn);
        EXPECT_DOUBLE_EQ(mixer_->volume(played), c.volume);
        EXPECT_DOUBLE_EQ(mixer_->pan(played), c.pan);
        EXPECT_EQ(Mix_Volume(played.channel, -1), c.mixVolume);

        // The same inputs go through the setters as well, since starting a play and adjusting one
        // must clamp alike.
        const VoiceHandle adjusted = mixer_->playEffect(*blip_, -1, 0.25, 0);
        mixer_->setVolume(adjusted, c.volumeIn);
        mixer_->setPan(adjusted, c.panIn);
        EXPECT_DOUBLE_EQ(mixer_->volume(adjusted), c.volume);
        EXPECT_DOUBLE_EQ(mixer_->pan(adjusted), c.pan);
        EXPECT_EQ(Mix_Volume(adjusted.channel, -1), c.mixVolume);
        mixer_->stopEffects();
    }
}

TEST_F(MixerTest, MutedVoicesPlayAtVolumeZeroUntilUnmuted) {
    const VoiceHandle effect = mixer_->playEffect(*blip_, -1, 0.5, 0);
    const VoiceHandle music = mixer_->playMusic(*blip_, -1, 1);

    mixer_->setEffectsMuted(true);
    EXPECT_EQ(Mix_Volume(effect.channel, -1), 0);
    EXPECT_EQ(Mix_Volume(music.channel, -1), 128);
    // A sound started while effects are muted still gets a voice and plays at zero, so it can be
    // heard once the mute is lifted.
    const VoiceHandle later = mixer_->playEffect(*blip_, -1, 1, 0);
    EXPECT_EQ(Mix_Volume(later.channel, -1), 0);
    // A volume set during the mute is remembered but not applied: the channel stays at 0 now and
    // goes to 0.75 * 128 = 96 on unmuting.
    mixer_->setVolume(effect, 0.75);
    EXPECT_EQ(Mix_Volume(effect.channel, -1), 0);
    EXPECT_TRUE(mixer_->isPlaying(effect));

    mixer_->setMusicMuted(true);
    EXPECT_EQ(Mix_Volume(music.channel, -1), 0);

    mixer_->setEffectsMuted(false);
    EXPECT_EQ(Mix_Volume(effect.channel, -1), 96);
    EXPECT_EQ(Mix_Volume(later.channel, -1), 128);
    // The two mutes are independent, so lifting the one for effects leaves the music at zero.
    EXPECT_EQ(Mix_Volume(music.channel, -1), 0);
    mixer_->setMusicMuted(false);
    EXPECT_EQ(Mix_Volume(music.channel, -1), 128);
}

TEST_F(MixerTest, OnlyOneMixerAtATime) {
    // The fixture's mixer already exists, so constructing another has to throw, even on the same
    // device.
    EXPECT_THROW(Mixer second(*device_), std::logic_error);
}

}  // namespace
}  // namespace platform::audio
