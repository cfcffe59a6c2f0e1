/*
 * Defines the node for particle emitters, tying each to the transform and sprite of its entity.
 */
#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/ParticleEmitter.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// Every emitter on a sprite entity.
struct ParticleEmitterNode : platform::ecs::Node {
    std::shared_ptr<components::ParticleEmitter> particleEmitter;
    std::shared_ptr<brenvale::components::Transform> transform;
    // Required for every emitter, though the sprite's rectangle serves as the spawn area only when
    // spawnFromShape is set.
    std::shared_ptr<brenvale::components::SpriteRenderer> spriteRenderer;
    static constexpr auto components =
        std::make_tuple(&ParticleEmitterNode::particleEmitter, &ParticleEmitterNode::transform,
                        &ParticleEmitterNode::spriteRenderer);
};

}  // namespace game::nodes
