/*
 * Plays effects through the pooled voices and music through its own voice, then checks which
 * voices are held, what is logged and which ends are signalled. An effect takes a voice from the
 * pool, holds it while it sounds and gives it back when it ends; looping effects hold theirs until
 * they are killed. Pool, music voice and log are reached through static calls, so log sizes are
 * read first and compared with later ones. Ends are waited for with runUntil and runFor, because a
 * completion is told from an engine update.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SoundSystemFixture.h"

namespace sound_test {
namespace {

TEST_F(SoundSystemTest, ThirtyOneEffectsTakeEveryVoiceThenSilenceUntilOneEnds) {
    std::set<WavePtr> voices;
    // The loops take all voices but one and do not end by themselves, so the only voice that can
    // come free later is the one playing the blip below.
    for (int i = 0; i < SoundSystem::poolSize - 1; ++i)
        voices.insert(SoundSystem::playSound(nullptr, "long", true));
    const WavePtr shortOne = SoundSystem::playSound(nullptr, "blip");
    voices.insert(shortOne);
    // The set drops duplicates, so a size of poolSize shows that no voice was handed out twice.
    EXPECT_EQ(voices.size(), static_cast<size_t>(SoundSystem::poolSize));
    EXPECT_FALSE(voices.contains(SoundSystem::silentVoice()));
    for (const WavePtr& voice : voices) EXPECT_TRUE(voice->playing());
    EXPECT_EQ(SoundSystem::freeVoices(), 0);

    const size_t logged = SoundSystem::playLog().entries().size();
    const WavePtr extra = SoundSystem::playSound(nullptr, "blip");
    EXPECT_EQ(extra, SoundSystem::silentVoice());
    EXPECT_FALSE(extra->playing());
    EXPECT_EQ(SoundSystem::playLog().entries().size(), logged) << "nothing played";
    // The music voice is not one of the pool's.
    EXPECT_TRUE(SoundSystem::playMusic("long")->playing());

    // Only the blip can end, so the pool then holds one voice and the next effect has to get that
    // same object back.
    ASSERT_TRUE(runUntil([] { return SoundSystem::freeVoices() == 1; }));
    EXPECT_FALSE(shortOne->playing());
    const WavePtr again = SoundSystem::playSound(nullptr, "blip");
    EXPECT_EQ(again, shortOne);
    EXPECT_TRUE(again->playing());
}

TEST_F(SoundSystemTest, SilenceKeysGiveTheSilentVoiceAndTakeNoVoice) {
    for (const char* key : {"none", ""}) {
        SCOPED_TRACE(key);
        const size_t logged = SoundSystem::playLog().entries().size();
        // Looping is asked for on purpose: a voice taken by mistake would stay taken and show in
        // freeVoices().
        const WavePtr voice = SoundSystem::playSound(nullptr, key, true);
        EXPECT_EQ(voice, SoundSystem::silentVoice());
        EXPECT_FALSE(voice->playing());
        EXPECT_EQ(SoundSystem::freeVoices(), SoundSystem::poolSize);
        EXPECT_EQ(SoundSystem::playLog().entries().size(), logged);
        // Callers may use the returned voice without testing for silence, so volume, pan and even
        // a direct play of a real sound must leave it silent.
        voice->setVolume(0.5);
        voice->setPan(1);
        voice->play("blip");
        EXPECT_FALSE(voice->playing()) << "the silent voice never plays";
    }
}

TEST_F(SoundSystemTest, AKeyWithoutSoundPlaysARegisteredOne) {
    const WavePtr voice = SoundSystem::playSound(nullptr, "no_such_sound");
    EXPECT_TRUE(voice->playing());
    // The voice reports the key that was asked for, not that of the sound played in its place.
    EXPECT_EQ(voice->asset(), "no_such_sound");
}

TEST_F(SoundSystemTest, CompletionComesFromTheUpdateAfterTheVoiceIsFree) {
    const WavePtr once = SoundSystem::playSound(nullptr, "blip");
    const WavePtr looping = SoundSystem::playSound(nullptr, "blip", true);
    // No count of free voices can be -1, so this value remaining would show that the listener
    // never ran.
    int freeWhenTold = -1;
    const auto ends = countEnds(once);
    const auto loopEnds = countEnds(looping);
    // The address of the local is the key for removing the listener. The lambda refers to locals
    // of this test, so it is removed before they go.
    once->soundCompletedSignal.add(&freeWhenTold, [&](const WavePtr& voice) {
        EXPECT_EQ(voice, once);
        EXPECT_FALSE(voice->playing());
        freeWhenTold = SoundSystem::freeVoices();
    });

    // Only real time passes here and no update runs, which separates the end of the sound from the
    // report of it.
    SDL_Delay(100);
    EXPECT_EQ(*ends, 0) << "ends wait for the frame";
    engine_.update(1.0 / 30);
    ASSERT_TRUE(runUntil([&] { return *ends > 0; }));
    once->soundCompletedSignal.remove(&freeWhenTold);
    // One voice is still missing from the full pool because the looping sound holds it.
    EXPECT_EQ(freeWhenTold, SoundSystem::poolSize - 1) << "the voice is back before listeners hear of it";

    // Many lengths of the looping sound later it still holds its voice.
    runFor(150);
    EXPECT_EQ(*ends, 1);
    EXPECT_EQ(*loopEnds, 0);
    EXPECT_TRUE(looping->playing());
    EXPECT_EQ(SoundSystem::freeVoices(), SoundSystem::poolSize - 1);
}

TEST_F(SoundSystemTest, MusicEndingLeavesThePoolAlone) {
    const WavePtr music = SoundSystem::playMusic("blip", false);
    EXPECT_EQ(music, SoundSystem::music());
    const auto ends = countEnds(music);
    ASSERT_TRUE(runUntil([&] { return *ends == 1; }));
    EXPECT_FALSE(music->playing());
    // If ended music were given back like an effect, the count would be poolSize + 1.
    EXPECT_EQ(SoundSystem::freeVoices(), SoundSystem::poolSize);
}

TEST_F(SoundSystemTest, KillingSignalsNothing) {
    const WavePtr killed = SoundSystem::playSound(nullptr, "blip");
    const auto killedEnds = countEnds(killed);
    killed->kill();
    EXPECT_FALSE(killed->playing());
    // A killed pooled voice stays out of the pool until killSounds.
    EXPECT_EQ(SoundSystem::freeVoices(), SoundSystem::poolSize - 1);

    const WavePtr music = SoundSystem::playMusic("blip", false);
    const auto musicEnds = countEnds(music);
    SoundSystem::killMusic();

    // The witness plays the same sound and starts last, so once its end is counted the two killed
    // sounds would have ended too. The extra run after it leaves room for a late signal.
    const WavePtr witness = SoundSystem::playSound(nullptr, "blip");
    const auto witnessEnds = countEnds(witness);
    ASSERT_TRUE(runUntil([&] { return *witnessEnds == 1; }));
    runFor(50);
    EXPECT_EQ(*killedEnds, 0);
    EXPECT_EQ(*musicEnds, 0);
}

TEST_F(SoundSystemTest, KillSoundsFreesEveryVoiceWithoutCompletion) {
    std::vector<std::shared_ptr<int>> ends;
    for (int i = 0; i < SoundSystem::poolSize; ++i) {
        // Even indices loop the long sound and odd ones play the blip once, so the kill meets both
        // voices that would not end and voices about to end.
        const bool loop = i % 2 == 0;
        ends.push_back(countEnds(SoundSystem::playSound(nullptr, loop ? "long" : "blip", loop)));
    }
    ASSERT_EQ(SoundSystem::freeVoices(), 0);
    SoundSystem::killSounds();
    EXPECT_EQ(SoundSystem::freeVoices(), SoundSystem::poolSize);
    runFor(80);
    for (const auto& count : ends) EXPECT_EQ(*count, 0);
    EXPECT_EQ(SoundSystem::freeVoices(), SoundSystem::poolSize) << "no late end gives a voice back twice";

    // Filling the pool again checks the voices themselves, not just their number: one given back
    // twice would be handed out twice and leave the set smaller than poolSize.
    std::set<WavePtr> voices;
    for (int i = 0; i < SoundSystem::poolSize; ++i) {
        const WavePtr voice = SoundSystem::playSound(nullptr, "long", true);
        EXPECT_TRUE(voice->playing());
        voices.insert(voice);
    }
    EXPECT_EQ(voices.size(), static_cast<size_t>(SoundSystem::poolSize));
}

// A voice kept by its caller and played again after it went back to the pool ends while free.
TEST_F(SoundSystemTest, AVoicePlayedWhileFreeIsNotGivenBackTwice) {
    const WavePtr voice = SoundSystem::playSound(nullptr, "blip");
    ASSERT_TRUE(runUntil([] { return SoundSystem::freeVoices() == SoundSystem::poolSize; }));
    // Playing through the kept pointer bypasses playSound, so the voice sounds while the pool
    // still counts it as free. Giving it back at the end would make the count poolSize + 1.
    voice->play("blip");
    const auto ends = countEnds(voice);
    ASSERT_TRUE(runUntil([&] { return *ends == 1; }));
    EXPECT_EQ(SoundSystem::freeVoices(), SoundSystem::poolSize);
}

TEST_F(SoundSystemTest, PlayingMusicAgainReplacesItWithoutCompletion) {
    const WavePtr first = SoundSystem::playMusic("long");
    const auto ends = countEnds(first);
    // Read before the second call because both calls return the same voice, which afterwards
    // reports 0.5.
    const double appliedBefore = first->appliedVolume();
    const WavePtr second = SoundSystem::playMusic("blip", true, 0.5);
    EXPECT_EQ(first, second) << "one music voice";
    EXPECT_EQ(second->asset(), "blip");
    EXPECT_DOUBLE_EQ(appliedBefore, 1);
    EXPECT_DOUBLE_EQ(second->appliedVolume(), 0.5);
    runFor(50);
    // The second sound loops, so an end counted here could only belong to the one it replaced.
    EXPECT_EQ(*ends, 0);
    EXPECT_TRUE(second->playing());

    for (const char* key : {"none", ""}) {
        // Music is started again for each key so that there is something to stop.
        SoundSystem::playMusic("long");
        SoundSystem::playMusic(key);
        EXPECT_FALSE(SoundSystem::music()->playing()) << "\"" << key << "\" only stops the music";
    }
}

TEST_F(SoundSystemTest, PlayLogRecordsEachSoundPlayedWithItsFrame) {
    const size_t before = SoundSystem::playLog().entries().size();
    const int64_t frame = SoundSystem::frame();
    SoundSystem::playSound(nullptr, "blip");
    SoundSystem::playSound(nullptr, "none");
    // One update moves the frame count on by one, so the first blip is logged under frame and the
    // two later sounds under frame + 1.
    engine_.update(1.0 / 30);
    EXPECT_EQ(SoundSystem::frame(), frame + 1);
    SoundSystem::playMusic("long");
    SoundSystem::playSound(nullptr, "no_such_sound");

    const auto& entries = SoundSystem::playLog().entries();
    // Four plays give three entries, since "none" is not logged.
    ASSERT_EQ(entries.size(), before + 3);
    using Entry = platform::audio::PlayLog::Entry;
    EXPECT_EQ(std::vector<Entry>(entries.begin() + static_cast<std::ptrdiff_t>(before), entries.end()),
              (std::vector<Entry>{{frame, "blip"}, {frame + 1, "long"}, {frame + 1, "no_such_sound"}}));
}

}  // namespace
}  // namespace sound_test
