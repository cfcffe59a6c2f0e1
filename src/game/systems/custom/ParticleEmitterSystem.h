#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/systems/SubscribingSystem.h"
#include "game/nodes/ParticleEmitterNode.h"
#include "game/nodes/ParticleNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/reflect/Record.h"

namespace game::systems::custom {

// Spawns particles from the enabled emitters, at most one per emitter and frame, then runs
// every particle's update, the effect catalogue's included. Answers the emitters' "on/off".
class ParticleEmitterSystem : public brenvale::systems::SubscribingSystem<nodes::ParticleEmitterNode> {
public:
    using EmitterNode = nodes::ParticleEmitterNode;
    using ParticleNode = nodes::ParticleNode;
    using Spawn = void (*)(EmitterNode& emitter);

    static constexpr const char* kSpawnPrefix = "initParticle_";

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The preset names, in the order the inspector offers them.
    static const std::vector<std::string> presets;
    // Every option of the preset at its default; an empty record for a name that is no preset.
    static platform::reflect::RecordPtr generatePresetOptions(const std::string& preset);
    // Spawn operations by their composed name ("initParticle_" + preset name).
    static const std::map<std::string, Spawn>& spawns();

    // Spawn one particle of that preset for the emitter, in the engine. An option that names no
    // Particle field, a missing particle prefab, or a shape spawn without a drawable throws
    // before anything is added. Options the record lacks take the preset's defaults.
    static void initParticle_default(EmitterNode& emitter);
    static void initParticle_whirpool(EmitterNode& emitter);
    // One frame of a particle of that preset; at the end of its life it is handed to the
    // application's removal queue.
    static void updateParticle_default(ParticleNode& node);
    static void updateParticle_whirpool(ParticleNode& node);

    std::shared_ptr<platform::ecs::NodeList<ParticleNode>> particles;

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace game::systems::custom
