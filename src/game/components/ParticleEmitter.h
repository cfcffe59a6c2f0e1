#pragma once

#include <memory>
#include <string>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/RenderLayer.h"
#include "game/objects/ParticleEmitterPreset.h"
#include "platform/reflect/Object.h"

namespace game::components {

// Keeps spawning particles of its preset around its sprite entity.
class ParticleEmitter : public platform::reflect::Object {
    BV_REFLECT(ParticleEmitter)
public:
    // The application's fixed step as seconds per animation frame.
    ParticleEmitter();

    std::string animLabel = "default";
    bool animLoop = true;
    double animFramerate;
    std::shared_ptr<objects::ParticleEmitterPreset> preset =
        std::make_shared<objects::ParticleEmitterPreset>();
    // Hundredths of a second between spawns, and the random extra up to spawnDelayRNG.
    double spawnDelay = 10;
    double spawnDelayRNG = 0;
    // A ring of this radius (plus up to spawnRadiusRNG) around the spawn point; 0 for none.
    double spawnRadius = 0;
    double spawnRadiusRNG = 0;
    // Anywhere inside the emitter's own sprite rectangle instead.
    bool spawnFromShape = false;
    bool bUseDirection = false;
    bool bRandomDirection = false;
    std::shared_ptr<brenvale::objects::RenderLayer> layer =
        std::make_shared<brenvale::objects::RenderLayer>(8);
    bool bEnabled = true;

    // Run-time: seconds to the next spawn. Not reset by the pool, so a re-used emitter goes on.
    double timer() const { return timer_; }
    void setTimer(double seconds) { timer_ = seconds; }
    // "on/off" toggles bEnabled
    brenvale::components::SwitchSignal switchSignal;

private:
    double timer_ = 0;
};

}  // namespace game::components
