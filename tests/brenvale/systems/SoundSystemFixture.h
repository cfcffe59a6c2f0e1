#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/objects/SoundOutput.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/audio/WavBytes.h"
#include "platform/ecs/Engine.h"
#include "support/RunState.h"

namespace sound_test {

using brenvale::BrenApp;
using brenvale::objects::SoundOutput;
using brenvale::objects::Wave;
using brenvale::systems::SoundSystem;
using WavePtr = SoundSystem::WavePtr;

// The service is static and outlives every test, so each test starts from all voices free,
// nothing muted, and an engine holding one system object. Sounds: "blip" lasts 30 ms, "long" 5 s.
class SoundSystemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    void SetUp() override {
        BrenApp::config = nullptr;
        BrenApp::assetManager = std::make_shared<brenvale::utils::AssetManager>();
        BrenApp::assetManager->addSoundData("blip", platform::audio::test::wavBytes(30));
        BrenApp::assetManager->addSoundData("long", platform::audio::test::wavBytes(5000));
        engine_.addSystem(system_, brenvale::systems::SystemPriorities::updateEnd);
        // Other suites of the same program may have left voices playing.
        SoundSystem::killSounds();
        SoundSystem::killMusic();
        ASSERT_TRUE(SoundOutput::instance().device().isOpen()) << SoundOutput::instance().device().problem();
        ASSERT_EQ(SoundSystem::freeVoices(), SoundSystem::poolSize);
    }

    void TearDown() override {
        for (const auto& [voice, count] : listened_) voice->soundCompletedSignal.remove(count.get());
        SoundSystem::killSounds();
        SoundSystem::killMusic();
        engine_.removeSystem(system_);
    }

    // Runs frames until done holds; false when the sounds never got there.
    bool runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2500 && !done(); ++i) {
            SDL_Delay(2);
            engine_.update(1.0 / 30);
        }
        return done();
    }

    // Runs frames for at least that long, so short sounds have time to end.
    void runFor(int milliseconds) {
        const Uint64 end = SDL_GetTicks64() + milliseconds;
        while (SDL_GetTicks64() < end) {
            SDL_Delay(2);
            engine_.update(1.0 / 30);
        }
    }

    // Counts the completions of a voice until the end of the test.
    std::shared_ptr<int> countEnds(const WavePtr& voice) {
        auto count = std::make_shared<int>(0);
        voice->soundCompletedSignal.add(count.get(), [count](const WavePtr&) { ++*count; });
        listened_.emplace_back(voice, count);
        return count;
    }

    support::RunStateScope runState_;
    platform::ecs::Engine engine_;
    std::shared_ptr<SoundSystem> system_ = std::make_shared<SoundSystem>();

private:
    std::vector<std::pair<WavePtr, std::shared_ptr<int>>> listened_;
};

}  // namespace sound_test
