#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ecs/ListenerKey.h"
#include "platform/ecs/Signal.h"

namespace brenvale::scripts {

// The listeners a script put on signals of other objects, each remembered with the signal it
// went on. Dropping them reaches exactly those signals, even when the objects that hold them
// are no longer where the script found them (a component replaced on its entity).
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { clear(); }

    // Adds the object's member function as a listener to a signal held by `owner`, and remembers
    // it. The owner is not kept alive: a signal that is gone has no listener left to drop. Scripts
    // subscribe as their entities join the engine, every frame in a busy day, so nothing here
    // allocates once the list has grown.
    template <class Owner, class... Args, class T, class M>
    void add(const std::shared_ptr<Owner>& owner, platform::ecs::Signal<Args...>& signal, T* object,
             M method) {
        signal.add(object, method);
        held_.push_back(Held{std::shared_ptr<void>(owner, &signal), &removeFrom<Args...>,
                             platform::ecs::ListenerKey::member(object, method)});
    }

    // Removes every remembered listener; any remembered meanwhile stay for the next clear. A clear
    // reached from inside one (a handler's captures destroyed) leaves the work to the outer one.
    void clear() {
        if (clearing_) return;
        clearing_ = true;
        const std::size_t count = held_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Held held = held_[i];  // a copy: removing cannot move it
            if (const auto signal = held.signal.lock()) held.remove(signal.get(), held.key);
        }
        held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(count));
        clearing_ = false;
    }

private:
    struct Held {
        std::weak_ptr<void> signal;
        void (*remove)(void* signal, const platform::ecs::ListenerKey& key);
        platform::ecs::ListenerKey key;
    };

    template <class... Args>
    static void removeFrom(void* signal, const platform::ecs::ListenerKey& key) {
        static_cast<platform::ecs::Signal<Args...>*>(signal)->remove(key);
    }

    std::vector<Held> held_;
    bool clearing_ = false;
};

}  // namespace brenvale::scripts
