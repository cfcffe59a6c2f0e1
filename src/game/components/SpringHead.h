#pragma once

#include <memory>
#include <string>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace game::components {

// The invisible contact area of a spring in head mode; its contacts fire the pad that spawned it.
class SpringHead : public platform::reflect::Object {
    BV_REFLECT(SpringHead)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    // (the spring's pad, the body that touched the head)
    using ImpulseSignal = platform::ecs::Signal<EntityPtr, EntityPtr>;

    // Run-time. The pad never outlives its head's time in the engine, so the head need not keep it.
    std::weak_ptr<platform::ecs::Entity> spring;
    ImpulseSignal impulseSignal;
};

}  // namespace game::components
