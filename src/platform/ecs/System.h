#pragma once

#include <cstdint>

namespace platform::ecs {

class Engine;

// Base of every system. The engine calls addToEngine once the system is in its update
// order, update once per engine update, and removeFromEngine once it has left the order.
class System {
public:
    virtual ~System() = default;

    virtual void addToEngine(Engine& engine) {}
    virtual void removeFromEngine(Engine& engine) {}
    virtual void update(double time) {}

    // Set by the engine when the system is added: lower runs first.
    int priority() const { return priority_; }
    // The engine the system is in, or nullptr.
    Engine* engine() const { return engine_; }

private:
    friend class Engine;
    int priority_ = 0;
    Engine* engine_ = nullptr;
    std::uint64_t addSerial_ = 0;  // tells systems added during an update from the others
};

}  // namespace platform::ecs
