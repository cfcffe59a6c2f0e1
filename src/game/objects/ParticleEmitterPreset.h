#pragma once

#include <memory>
#include <string>

#include "platform/reflect/Object.h"
#include "platform/reflect/Record.h"

namespace game::objects {

// Which kind of particle an emitter spawns, and its options: Particle field names to numbers.
class ParticleEmitterPreset : public platform::reflect::Object {
    BV_REFLECT(ParticleEmitterPreset)
public:
    std::string name = "default";
    platform::reflect::RecordPtr options = std::make_shared<platform::reflect::Record>();
};

}  // namespace game::objects
