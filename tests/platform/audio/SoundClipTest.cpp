/*
 * Checks that clips decode from bytes in memory, that a tail can be cut from them, and that voices
 * are still managed when no sound device opens. Each test sets SDL_AUDIODRIVER before it builds an
 * AudioDevice, because the driver is chosen as the device opens. Clips are then made against that
 * device, and a Mixer hands out voices for them.
 */
#include "platform/audio/SoundClip.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/OggBytes.h"
#include "platform/audio/WavBytes.h"

namespace platform::audio {
namespace {

using test::wavBytes;

TEST(SoundClipTest, DecodesWavAndOggFromMemoryAndRefusesOtherBytes) {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const AudioDevice device;
    ASSERT_TRUE(device.isOpen()) << device.problem();
    EXPECT_EQ(device.problem(), "");
    const SoundClip wav(device, wavBytes(250));
    EXPECT_FALSE(wav.empty());
    EXPECT_NEAR(wav.lengthMs(), 250, 1);
    const SoundClip ogg(device, test::oggBytes());
    EXPECT_FALSE(ogg.empty());
    EXPECT_NEAR(ogg.lengthMs(), 100, 5);
    EXPECT_THROW(SoundClip(device, "not a sound at all"), AudioError);
    EXPECT_THROW(SoundClip(device, ""), AudioError);
}

TEST(SoundClipTest, ATailSharesTheRestOfTheClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const AudioDevice device;
    ASSERT_TRUE(device.isOpen()) << device.problem();
    const SoundClip clip(device, wavBytes(1000));
    struct Case {
        double startMs, lengthMs;
    };
    // Zero, negative and NaN starts give the whole clip, 999.5 leaves the last half millisecond,
    // and a start at or past the end gives an empty tail.
    for (const Case c : {Case{250, 750}, Case{0, 1000}, Case{-5, 1000}, Case{std::nan(""), 1000},
                         Case{999.5, 0.5}, Case{1000, 0}, Case{5000, 0}}) {
        const SoundClip tail = clip.tail(c.startMs);
        EXPECT_NEAR(tail.lengthMs(), c.lengthMs, 0.1) << c.startMs;
        EXPECT_EQ(tail.empty(), c.lengthMs == 0) << c.startMs;
    }
    EXPECT_TRUE(SoundClip().tail(10).empty());
}

// A machine without sound: nothing is heard, but voices are taken and given back as with sound.
TEST(SoundClipTest, ClosedDevicePlaysSilentlyAndEndsAtOnce) {
    const char* const previous = getenv("SDL_AUDIODRIVER");
    // Copied because a later setenv may invalidate the pointer from getenv.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const AudioDevice device;
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(device.problem().empty());
    const SoundClip clip(device, wavBytes(30));
    EXPECT_TRUE(clip.empty());

    Mixer mixer(device);
    const VoiceHandle once = mixer.playEffect(clip, 3, 1, 0);
    const VoiceHandle forever = mixer.playEffect(clip, -1, 1, 0);
    ASSERT_FALSE(once.silent());
    EXPECT_TRUE(mixer.isPlaying(once));
    mixer.setVolume(once, 0.5);
    EXPECT_DOUBLE_EQ(mixer.volume(once), 0.5);

    // The voice with a finite loop count ends at the first pump, while the one given -1 lasts
    // until stopped.
    const std::vector<VoiceHandle> ended = mixer.pumpCompletions();
    EXPECT_EQ(ended, std::vector<VoiceHandle>{once});
    EXPECT_TRUE(mixer.isPlaying(forever));
    mixer.stop(forever);
    // A stopped voice is not reported as ended, yet it is free again.
    EXPECT_TRUE(mixer.pumpCompletions().empty());
    EXPECT_EQ(mixer.freeEffectVoices(), AudioDevice::kEffectVoices);
}

}  // namespace
}  // namespace platform::audio
