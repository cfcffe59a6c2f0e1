#pragma once

#include <memory>
#include <tuple>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/Particle.h"
#include "platform/ecs/Node.h"

namespace game::nodes {

// Every particle, of the effect catalogue and of the emitters alike.
struct ParticleNode : platform::ecs::Node {
    std::shared_ptr<components::Particle> particle;
    std::shared_ptr<brenvale::components::SpriteRenderer> display;
    std::shared_ptr<brenvale::components::Transform> transform;
    static constexpr auto components =
        std::make_tuple(&ParticleNode::particle, &ParticleNode::display, &ParticleNode::transform);
};

}  // namespace game::nodes
