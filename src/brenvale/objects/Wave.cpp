/*
 * Turns a play request into a running mixer voice: the key is resolved to a clip, and the handle
 * the mixer returns is kept in voice_. While that handle is set, volume and pan changes also reach
 * the mixer; otherwise they are stored until a setter or the next play replaces them. Both kill
 * and finish clear the handle, but only finish tells the listeners.
 */
#include "brenvale/objects/Wave.h"

#include <iostream>

#include "brenvale/BrenApp.h"
#include "brenvale/objects/SoundOutput.h"
#include "brenvale/utils/AssetManager.h"
#include "platform/audio/SoundClip.h"

namespace brenvale::objects {

namespace {

using platform::audio::SoundClip;

// A sound of no length: the mixer ends it at once, so the voice comes back as after a real sound.
const SoundClip& silence() {
    // Static because callers receive a reference, which must outlive this call.
    static const SoundClip clip;
    return clip;
}

const SoundClip& clipFor(const std::string& key, platform::audio::AudioDevice& device) {
    if (!BrenApp::assetManager) return silence();
    auto sound = BrenApp::assetManager->getSoundData(key);
    if (!sound) sound = BrenApp::assetManager->getSoundData();
    if (!sound) return silence();
    try {
        return sound->clip(device);
    } catch (const platform::audio::AudioError& error) {
        std::cerr << "sound \"" << key << "\": " << error.what() << '\n';
        return silence();
    }
}

}  // namespace

Wave::Wave(Kind kind) : kind_(kind) {}

std::shared_ptr<Wave> Wave::play(const std::string& key, bool loop, double volume, double pan, double start) {
    if (kind_ == Kind::silent) return shared_from_this();
    // Must come before voice_ is overwritten, or the old sound would run on with no handle left to
    // stop it.
    kill();
    asset_ = key;
    volume_ = volume;
    pan_ = pan;
    SoundOutput& output = SoundOutput::instance();
    const SoundClip& clip = clipFor(key, output.device());
    // A looping sound repeats until it is killed.
    const int loops = loop ? -1 : 0;
    voice_ = kind_ == Kind::music ? output.mixer().playMusic(clip, loops, audibleVolume(), start)
                                  : output.mixer().playEffect(clip, loops, audibleVolume(), pan_, start);
    return shared_from_this();
}

void Wave::kill() {
    if (!playing()) return;
    SoundOutput::instance().mixer().stop(voice_);
    voice_ = {};
}

void Wave::setVolume(double volume) {
    volume_ = volume;
    if (playing()) SoundOutput::instance().mixer().setVolume(voice_, audibleVolume());
}

void Wave::setPan(double pan) {
    pan_ = pan;
    if (playing()) SoundOutput::instance().mixer().setPan(voice_, pan_);
}

void Wave::setMuted(bool muted) {
    muted_ = muted;
    // Sends the stored volume again: at 0.8, muting gives the mixer 0 and unmuting gives it 0.8,
    // because volume_ itself never changes here.
    setVolume(volume_);
}

double Wave::appliedVolume() const {
    return playing() ? SoundOutput::instance().mixer().volume(voice_) : 0.0;
}

double Wave::appliedPan() const {
    return playing() ? SoundOutput::instance().mixer().pan(voice_) : 0.0;
}

void Wave::finish() {
    // Cleared before the dispatch, so that a listener may call play at once without its new handle
    // being wiped afterwards.
    voice_ = {};
    soundCompletedSignal.dispatch(shared_from_this());
}

}  // namespace brenvale::objects
