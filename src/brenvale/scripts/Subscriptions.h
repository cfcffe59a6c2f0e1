#pragma once

#include <functional>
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

    // Adds the listener to a signal held by `owner` and remembers it. The owner is not kept
    // alive: a signal that is gone has no listener left to drop.
    template <class Owner, class... Args>
    void add(const std::shared_ptr<Owner>& owner, platform::ecs::Signal<Args...>& signal,
             const platform::ecs::ListenerKey& key,
             typename platform::ecs::Signal<Args...>::Handler handler) {
        signal.add(key, std::move(handler));
        const std::weak_ptr<platform::ecs::Signal<Args...>> held(
            std::shared_ptr<platform::ecs::Signal<Args...>>(owner, &signal));
        disconnects_.push_back([held, key] {
            if (const auto s = held.lock()) s->remove(key);
        });
    }

    // Removes every remembered listener.
    void clear() {
        auto pending = std::exchange(disconnects_, {});
        for (const auto& disconnect : pending) disconnect();
    }

private:
    std::vector<std::function<void()>> disconnects_;
};

}  // namespace brenvale::scripts
