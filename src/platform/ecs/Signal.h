#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ecs/ListenerKey.h"
#include "platform/ecs/RecyclingAllocator.h"

namespace platform::ecs {

// Calls its listeners synchronously, in the order they were added.
// - Adding a listener that is present does nothing.
// - A listener added during a dispatch is first called by the next dispatch that starts,
//   a dispatch started from inside a handler included.
// - A listener removed during a dispatch is not called again in it.
// - Handlers may dispatch the same signal again, and may destroy the signal itself.
// - If a handler throws, the exception propagates and the signal stays usable.
// Dispatching allocates nothing and copies each argument once: removed listeners are only dropped
// after the outermost dispatch, so the handler that is running is never destroyed under it, and
// handlers receive the dispatch's own copies by reference. A member-function listener is called
// through its key, without a std::function, and listeners' boxes are recycled: adding and removing
// member listeners allocates nothing once the program has held as many as it ever does.
template <class... Args>
class Signal {
    static_assert(sizeof...(Args) <= 3, "a signal carries at most three arguments");

    template <class T, class M>
    static constexpr bool MemberHandler =
        std::is_member_function_pointer_v<M>&& std::is_invocable_v<M, T*, const Args&...>;

public:
    using Handler = std::function<void(const Args&...)>;

    Signal() = default;
    ~Signal() { release(); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&& other) noexcept {
        if (this != &other) {
            release();
            impl_ = std::move(other.impl_);
        }
        return *this;
    }

    void add(const ListenerKey& key, Handler handler) {
        insert(key, checked(std::move(handler)), nullptr, false);
    }
    // Removed just before its first call.
    void addOnce(const ListenerKey& key, Handler handler) {
        insert(key, checked(std::move(handler)), nullptr, true);
    }

    template <class T, class M>
    requires MemberHandler<T, M>
    void add(T* object, M method) {
        insert(ListenerKey::member(object, method), {}, &callMember<T, M>, false);
    }
    template <class T, class M>
    requires MemberHandler<T, M>
    void addOnce(T* object, M method) {
        insert(ListenerKey::member(object, method), {}, &callMember<T, M>, true);
    }

    void remove(const ListenerKey& key) {
        if (!impl_) return;
        if (Listener* l = impl_->find(key)) impl_->kill(*l);
    }
    template <class T, class M>
    requires MemberHandler<T, M>
    void remove(T* object, M method) { remove(ListenerKey::member(object, method)); }

    void removeAll() {
        if (!impl_) return;
        for (auto& l : impl_->listeners) l->alive = false;
        impl_->live = 0;
        impl_->holes = true;
        if (impl_->depth == 0) impl_->compact();
    }

    bool has(const ListenerKey& key) const { return impl_ && impl_->find(key); }
    template <class T, class M>
    requires MemberHandler<T, M>
    bool has(T* object, M method) const { return has(ListenerKey::member(object, method)); }

    std::size_t numListeners() const { return impl_ ? impl_->live : 0; }

    // Arguments are taken by value so that a handler cannot destroy what later handlers receive.
    void dispatch(Args... args) {
        if (!impl_) return;
        Impl* const impl = impl_.get();  // outlives a handler that destroys this signal
        const Dispatching scope(*impl);
        // Listeners added from here on lie beyond `count` and wait for the next dispatch.
        const std::size_t count = impl->listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            Listener& l = *impl->listeners[i];
            if (!l.alive) continue;
            if (l.once) impl->kill(l);
            if (l.member)
                l.member(l.key, args...);
            else
                l.handler(args...);
        }
    }

private:
    // Calls the member function a key names on the object it names.
    using MemberCall = void (*)(const ListenerKey&, const Args&...);

    struct Listener {
        ListenerKey key;
        Handler handler;    // empty for a member listener
        MemberCall member;  // nullptr for a callable listener
        bool once;
        bool alive = true;
    };

    struct Impl {
        // Boxed, so that a listener added by a handler cannot move the handler that is running.
        std::vector<RecycledPtr<Listener>> listeners;
        std::size_t live = 0;  // listeners still alive, asked on hot paths
        int depth = 0;
        bool holes = false;
        bool orphaned = false;  // its signal is gone; the outermost dispatch frees it

        Listener* find(const ListenerKey& key) const {
            for (const auto& l : listeners)
                if (l->alive && l->key == key) return l.get();
            return nullptr;
        }
        void kill(Listener& l) {
            l.alive = false;
            --live;
            holes = true;
            if (depth == 0) compact();
        }
        void compact() {
            std::erase_if(listeners, [](const auto& l) { return !l->alive; });
            holes = false;
        }
    };

    struct Dispatching {
        Impl& impl;
        explicit Dispatching(Impl& i) : impl(i) { ++impl.depth; }
        ~Dispatching() {
            if (--impl.depth > 0) return;
            if (impl.orphaned) {
                const std::unique_ptr<Impl> last(&impl);
                return;
            }
            if (impl.holes) impl.compact();
        }
        Dispatching(const Dispatching&) = delete;
        Dispatching& operator=(const Dispatching&) = delete;
    };

    template <class T, class M>
    static void callMember(const ListenerKey& key, const Args&... args) {
        // The key was made from a T* by add, so the object is not const.
        std::invoke(key.method<M>(), static_cast<T*>(const_cast<void*>(key.owner())), args...);
    }

    static Handler checked(Handler handler) {
        if (!handler) throw std::invalid_argument("Signal: empty handler");
        return handler;
    }

    void insert(const ListenerKey& key, Handler handler, MemberCall member, bool once) {
        if (!impl_) impl_ = std::make_unique<Impl>();
        if (impl_->find(key)) return;
        impl_->listeners.push_back(makeRecycled<Listener>(Listener{key, std::move(handler), member, once}));
        ++impl_->live;
    }

    // Destroyed while dispatching, the signal leaves its listeners to the running dispatch.
    void release() {
        if (impl_ && impl_->depth > 0) {
            impl_->orphaned = true;
            static_cast<void>(impl_.release());
        }
        impl_.reset();
    }

    std::unique_ptr<Impl> impl_;  // made at the first listener: most signals never get one
};

}  // namespace platform::ecs
