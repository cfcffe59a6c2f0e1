#include "brenvale/systems/SoundSystem.h"

#include <algorithm>
#include <array>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/SoundOutput.h"
#include "brenvale/systems/RenderSettings.h"

namespace brenvale::systems {

namespace {

using objects::Wave;
using WavePtr = SoundSystem::WavePtr;

bool isSilenceKey(const std::string& key) {
    return key.empty() || key == "none";
}

// The service's state, made once and kept for the run.
struct Voices {
    Voices()
        : silent(std::make_shared<Wave>(Wave::Kind::silent)),
          music(std::make_shared<Wave>(Wave::Kind::music)) {
        for (size_t i = 0; i < pooled.size(); ++i) {
            pooled[i] = std::make_shared<Wave>(Wave::Kind::effect);
            free[i] = pooled[i];
            // Connected first, so the voice is back before anyone else hears of the end.
            pooled[i]->soundCompletedSignal.add(this, [this](const WavePtr& voice) { giveBack(voice); });
        }
    }

    void giveBack(const WavePtr& voice) {
        // A voice played behind the pool's back may end while it is still free; taking it twice
        // would run the stack past its top.
        if (std::find(free.begin(), free.begin() + lastID + 1, voice) != free.begin() + lastID + 1) return;
        free[++lastID] = voice;
    }

    WavePtr silent;
    std::array<WavePtr, SoundSystem::poolSize> pooled;
    // Slots 0 to lastID hold the free voices; lastID is -1 when every voice is busy.
    std::array<WavePtr, SoundSystem::poolSize> free;
    int32_t lastID = SoundSystem::poolSize - 1;
    WavePtr music;
};

struct Service {
    std::unique_ptr<Voices> voices;
    bool musicMuted = false;
    bool soundsMuted = false;
    std::shared_ptr<platform::ecs::NodeList<node::ViewportNode>> viewports;
    platform::audio::PlayLog log;
    int64_t frame = 0;
};

Service& service() {
    static Service s;
    return s;
}

Voices& voices() {
    Service& s = service();
    if (!s.voices) s.voices = std::make_unique<Voices>();
    return *s.voices;
}

}  // namespace

SoundSystem::SoundSystem() {
    voices();
}

void SoundSystem::addToEngine(platform::ecs::Engine& engine) {
    service().viewports = engine.getNodeList<node::ViewportNode>();
}

void SoundSystem::removeFromEngine(platform::ecs::Engine& engine) {
    service().viewports.reset();
}

void SoundSystem::update(double time) {
    Service& s = service();
    if (objects::SoundOutput* const output = objects::SoundOutput::opened()) {
        Voices& v = voices();
        // Listeners may play sounds, but nothing they call pumps again, so the list holds.
        const auto& ended = output->mixer().pumpCompletions();
        for (const platform::audio::VoiceHandle handle : ended) {
            const auto owner = std::find_if(v.pooled.begin(), v.pooled.end(), [handle](const WavePtr& voice) {
                return voice->voice_ == handle;
            });
            if (owner != v.pooled.end())
                (*owner)->finish();
            else if (v.music->voice_ == handle)
                v.music->finish();
        }
    }
    ++s.frame;
}

WavePtr SoundSystem::playSound(const EntityPtr& entity, const std::string& key, bool loop, double volume,
                               double start) {
    Voices& v = voices();
    if (isSilenceKey(key) || v.lastID < 0) return v.silent;
    const WavePtr voice = v.free[v.lastID];
    v.free[v.lastID--] = nullptr;
    voice->play(key, loop, volume, panOf(entity), start);
    if (!voice->playing()) {
        // The mixer had no channel left for it: nothing plays, and the voice stays free.
        v.giveBack(voice);
        return v.silent;
    }
    service().log.record(service().frame, key);
    return voice;
}

WavePtr SoundSystem::playMusic(const std::string& key, bool loop, double volume, double start) {
    const WavePtr& music = voices().music;
    // A random sound looping as music would be no one's wish.
    if (isSilenceKey(key)) {
        music->kill();
        return music;
    }
    music->play(key, loop, volume, 0, start);
    service().log.record(service().frame, key);
    return music;
}

double SoundSystem::panOf(const EntityPtr& entity) {
    const auto& viewports = service().viewports;
    if (!viewports || !entity) return 0;
    const auto transform = entity->get<components::Transform>();
    if (!transform) return 0;
    // A source without sprite stands in the world.
    const auto sprite = entity->get<components::SpriteRenderer>();
    const bool viewportSpace = sprite && sprite->viewportSpace;
    // The projection spans the render width around the view's centre, whatever the view's width.
    const double halfPicture = RenderSettings::current().renderWidth / 2;
    if (!(halfPicture > 0)) return 0;
    double pan = 0;
    for (const auto& camera : *viewports) {
        if (!camera->viewport->bReceivesSound) continue;
        const double centre = camera->viewport->width / 2 + (viewportSpace ? 0.0 : camera->transform->x);
        pan = (transform->x - centre) / halfPicture;
    }
    return pan;
}

int32_t SoundSystem::toggle() {
    const int32_t step = state() + 1;
    if (step == 1) {
        setMusicMuted(true);
    } else if (step == 2) {
        setMusicMuted(true);
        setSoundsMuted(true);
    } else {
        setMusicMuted(false);
        setSoundsMuted(false);
    }
    return state();
}

int32_t SoundSystem::state() {
    return static_cast<int32_t>(service().musicMuted) + static_cast<int32_t>(service().soundsMuted);
}

void SoundSystem::killSounds() {
    Voices& v = voices();
    for (const WavePtr& voice : v.pooled) voice->kill();
    v.free = v.pooled;
    v.lastID = poolSize - 1;
}

void SoundSystem::killMusic() {
    voices().music->kill();
}

WavePtr SoundSystem::music() {
    return voices().music;
}

WavePtr SoundSystem::silentVoice() {
    return voices().silent;
}

int32_t SoundSystem::freeVoices() {
    return voices().lastID + 1;
}

bool SoundSystem::musicMuted() {
    return service().musicMuted;
}

void SoundSystem::setMusicMuted(bool muted) {
    service().musicMuted = muted;
    voices().music->setMuted(muted);
}

bool SoundSystem::soundsMuted() {
    return service().soundsMuted;
}

void SoundSystem::setSoundsMuted(bool muted) {
    service().soundsMuted = muted;
    for (const WavePtr& voice : voices().pooled) voice->setMuted(muted);
}

const platform::audio::PlayLog& SoundSystem::playLog() {
    return service().log;
}

int64_t SoundSystem::frame() {
    return service().frame;
}

}  // namespace brenvale::systems
