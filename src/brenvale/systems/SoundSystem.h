#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "brenvale/node/ViewportNode.h"
#include "brenvale/objects/Wave.h"
#include "platform/audio/PlayLog.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace brenvale::systems {

// The engine's sound service: a stack of poolSize effect voices, one music voice, a stereo pan
// taken from where the entity stands in the listening camera, and the two mute flags with the
// sound button's three-step toggle. The service is static and lives for the whole run, so
// sounds keep playing across state changes; callers use it at any time.
//
// The system object only lends the service the engine's cameras, and, once per frame, hands
// on the ends of sounds the mixer has seen since the last frame: completion signals are always
// sent on the main thread, from this update. Sounds played without a system object in the
// engine still end, at the first update after one is added.
class SoundSystem : public platform::ecs::System {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using WavePtr = std::shared_ptr<objects::Wave>;

    // With the music voice, at most poolSize + 1 sounds play at once.
    static constexpr int32_t poolSize = 31;

    // The first system object made creates the voices; later ones create nothing.
    SoundSystem();

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    // Sends the completion of every sound that ended since the last frame, then counts the frame.
    void update(double time) override;

    // Plays an effect on a free voice, panned by the entity (none: centred). Key "" or "none", or
    // every voice busy: the silent voice, and nothing plays. A looping effect holds its voice
    // until killSounds; a sound that ends by itself gives its voice back before its completion
    // signal reaches other listeners.
    static WavePtr playSound(const EntityPtr& entity, const std::string& key, bool loop = false,
                             double volume = 1, double start = 0);
    // Replaces what the music voice plays; "" and "none" only stop the music.
    static WavePtr playMusic(const std::string& key, bool loop = true, double volume = 1, double start = 0);
    // The pan of an entity heard through the cameras that receive sound (the last one decides):
    // -1 at the picture's left edge, 0 at its centre, 1 at its right edge, beyond outside the
    // picture. 0 for no entity, an entity without Transform, or no system object in an engine.
    static double panOf(const EntityPtr& entity);

    // Next step of the sound button from all on: music off, then all off, then all on again.
    // Gives the new state.
    static int32_t toggle();
    // How many of the two mute flags are set.
    static int32_t state();

    // Stop without completion. After killSounds every effect voice is free.
    static void killSounds();
    static void killMusic();

    static WavePtr music();
    static WavePtr silentVoice();
    // Effect voices free to play.
    static int32_t freeVoices();

    static bool musicMuted();
    // Mutes or unmutes the music voice.
    static void setMusicMuted(bool muted);
    static bool soundsMuted();
    // Mutes or unmutes every effect voice, playing or not.
    static void setSoundsMuted(bool muted);

    // Every sound that was played, with the frame it was asked for in.
    static const platform::audio::PlayLog& playLog();
    // Frames counted by the update since the start of the run.
    static int64_t frame();
};

}  // namespace brenvale::systems
