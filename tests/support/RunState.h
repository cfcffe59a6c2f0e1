#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/scripts/ScriptHooks.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "brenvale/utils/Random.h"

namespace support {

// The run's process-wide state, saved when the scope begins and put back when it ends, so that
// a test may set any of it without reaching the next test: the application's statics, the
// scripts' hooks, the random generator and the sound system's mute flags. The shared physics
// world cannot be copied; it is cleared when the scope ends. A fixture holds one as its first
// member:
//
//   class MyTest : public ::testing::Test {
//       support::RunStateScope runState;
//       ...
//   };
class RunStateScope {
public:
    RunStateScope() = default;
    ~RunStateScope() {
        using brenvale::BrenApp;
        brenvale::utils::PhysicsOperations::getWorld().clear();
        BrenApp::timeStep = timeStep_;
        BrenApp::container = container_;
        BrenApp::context = context_;
        BrenApp::engine = engine_;
        BrenApp::tickProvider = tickProvider_;
        BrenApp::config = config_;
        BrenApp::assetManager = assetManager_;
        BrenApp::prefabManager = prefabManager_;
        BrenApp::keyPoll = keyPoll_;
        BrenApp::xmls = xmls_;
        BrenApp::instance = instance_;
        brenvale::scripts::ScriptHooks::playAnim = playAnim_;
        brenvale::scripts::ScriptHooks::addSFX = addSFX_;
        brenvale::scripts::ScriptHooks::playSound = playSound_;
        brenvale::utils::Random::generator() = random_;
        brenvale::systems::SoundSystem::setMusicMuted(musicMuted_);
        brenvale::systems::SoundSystem::setSoundsMuted(soundsMuted_);
    }
    RunStateScope(const RunStateScope&) = delete;
    RunStateScope& operator=(const RunStateScope&) = delete;

private:
    using BrenApp = brenvale::BrenApp;
    using ScriptHooks = brenvale::scripts::ScriptHooks;

    const double timeStep_ = BrenApp::timeStep;
    platform::host::Host* const container_ = BrenApp::container;
    const decltype(BrenApp::context) context_ = BrenApp::context;
    const decltype(BrenApp::engine) engine_ = BrenApp::engine;
    const decltype(BrenApp::tickProvider) tickProvider_ = BrenApp::tickProvider;
    const decltype(BrenApp::config) config_ = BrenApp::config;
    const decltype(BrenApp::assetManager) assetManager_ = BrenApp::assetManager;
    const decltype(BrenApp::prefabManager) prefabManager_ = BrenApp::prefabManager;
    const decltype(BrenApp::keyPoll) keyPoll_ = BrenApp::keyPoll;
    const decltype(BrenApp::xmls) xmls_ = BrenApp::xmls;
    BrenApp* const instance_ = BrenApp::instance;
    const decltype(ScriptHooks::playAnim) playAnim_ = ScriptHooks::playAnim;
    const decltype(ScriptHooks::addSFX) addSFX_ = ScriptHooks::addSFX;
    const decltype(ScriptHooks::playSound) playSound_ = ScriptHooks::playSound;
    const std::mt19937 random_ = brenvale::utils::Random::generator();
    const bool musicMuted_ = brenvale::systems::SoundSystem::musicMuted();
    const bool soundsMuted_ = brenvale::systems::SoundSystem::soundsMuted();
};

}  // namespace support
