/*
 * Runs the emitters' countdowns and the particles' movement in one update. An emitter whose timer
 * has run out composes a name from its preset and looks it up in a table of spawn functions; the
 * spawned particle carries its own update function, which the second loop calls. Joining and
 * leaving emitters only connect and disconnect the switch signal. Both node lists must be present,
 * so update does nothing outside an engine.
 */
#include "game/systems/custom/ParticleEmitterSystem.h"

#include <exception>

#include "brenvale/BrenApp.h"
#include "brenvale/utils/Random.h"

namespace game::systems::custom {

using brenvale::BrenApp;
using platform::reflect::Record;
using platform::reflect::RecordPtr;

// These spellings are keys: generatePresetOptions compares against them and the spawn table
// appends them to its prefix, so a name must change in all of these places together.
const std::vector<std::string> ParticleEmitterSystem::presets = {"default", "whirpool"};

// The keys are also Particle field names, since a spawn copies each option onto the field of the
// same name.
RecordPtr ParticleEmitterSystem::generatePresetOptions(const std::string& preset) {
    auto options = std::make_shared<Record>();
    const auto put = [&](std::initializer_list<std::pair<const char*, double>> entries) {
        for (const auto& [key, value] : entries) options->set(key, value);
    };
    if (preset == "default") {
        put({{"startX", 0},
             {"startY", 0},
             {"velX", 0},
             {"velY", 0},
             {"life", 10},
             {"startOpacity", 1},
             {"endOpacity", 1},
             {"startRotation", 0},
             {"endRotation", 0},
             {"startScaleX", 1},
             {"endScaleX", 1},
             {"startScaleY", 1},
             {"endScaleY", 1},
             {"gravX", 0},
             {"gravY", 0},
             {"jerkX", 0},
             {"jerkY", 0}});
    } else if (preset == "whirpool") {
        // This preset has a pull and a turn about its centre in place of velocity, gravity and
        // jerk.
        put({{"startX", 0},
             {"startY", 0},
             {"life", 10},
             {"startOpacity", 1},
             {"endOpacity", 1},
             {"startRotation", 0},
             {"endRotation", 0},
             {"startScaleX", 1},
             {"endScaleX", 1},
             {"startScaleY", 1},
             {"endScaleY", 1},
             {"centripetalForce", 0},
             {"tangentVelocity", 0}});
    }
    return options;
}

const std::map<std::string, ParticleEmitterSystem::Spawn>& ParticleEmitterSystem::spawns() {
    static const std::map<std::string, Spawn> table = {
        {"initParticle_default", &initParticle_default},
        {"initParticle_whirpool", &initParticle_whirpool},
    };
    return table;
}

void ParticleEmitterSystem::addToEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::addToEngine(engine);
    particles = engine.getNodeList<ParticleNode>();
}

void ParticleEmitterSystem::removeFromEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::removeFromEngine(engine);  // every departure disconnects its switch command
    particles = nullptr;
}

void ParticleEmitterSystem::nodeAdded(const NodePtr& node) {
    brenvale::components::answerOnOff<components::ParticleEmitter>(node->particleEmitter->switchSignal, this);
}

void ParticleEmitterSystem::nodeRemoved(const NodePtr& node) {
    node->particleEmitter->switchSignal.remove(this);
}

void ParticleEmitterSystem::update(double) {
    if (!nodes || !particles) return;
    const double step = BrenApp::timeStep;
    const auto& table = spawns();
    for (const auto node : *nodes) {
        auto& emitter = *node->particleEmitter;
        if (!emitter.bEnabled) continue;
        emitter.setTimer(emitter.timer() - step);
        // A timer at exactly 0 waits one more frame.
        if (emitter.timer() >= 0) continue;
        // Delays are given in hundredths of a second: spawnDelay 50 and spawnDelayRNG 20 with a
        // draw of 0.5 give 0.5 + 0.1 = 0.6. The timer is rearmed before the lookup, so an unknown
        // preset or a failed spawn also waits out the delay.
        emitter.setTimer(emitter.spawnDelay * 0.01 +
                         brenvale::utils::Random::next() * emitter.spawnDelayRNG * 0.01);
        // An emitter without a preset yields the bare prefix, which is not in the table, and
        // spawns nothing.
        const auto spawn = table.find(kSpawnPrefix + (emitter.preset ? emitter.preset->name : std::string()));
        if (spawn == table.end()) continue;
        try {
            spawn->second(*node);
        } catch (const std::exception&) {
            // A spawn that cannot be made is skipped; the emitter tries again after its delay.
        }
    }
    // Particles spawned above have joined the end of the list and move in this same frame.
    for (const auto node : *particles) {
        // A particle without an update function is left as it is.
        const auto method = node->particle->updateMethod;
        if (!method) continue;
        try {
            method(*node);
        } catch (const std::exception&) {
            // One failing particle does not hold up the others.
        }
    }
}

}  // namespace game::systems::custom
