#pragma once

#include <memory>
#include <utility>

namespace platform::tween {

// What a tween animates: an identity key (the object's address) and, for
// objects that may be freed while tweens still aim at them, a lifetime guard.
// A tween whose guard has expired is dropped without touching its fields or
// running its completion. A target without guard must outlive the tweener's
// use of it (systems, the application, static placeholders).
class Target {
public:
    // Unguarded: the key object outlives its tweens.
    Target(const void* key) : key_(key) {}
    // Guarded by an owner that may differ from the key object (a member of it,
    // or an object kept alive by it).
    Target(const void* key, std::weak_ptr<const void> guard)
        : key_(key), guard_(std::move(guard)), guarded_(true) {}
    // The shared object is both the key and the guard.
    template <class T>
    Target(const std::shared_ptr<T>& owner) : key_(owner.get()), guard_(owner), guarded_(true) {}

    const void* key() const { return key_; }
    const std::weak_ptr<const void>& guard() const { return guard_; }
    bool guarded() const { return guarded_; }
    bool alive() const { return !guarded_ || !guard_.expired(); }

private:
    const void* key_;
    std::weak_ptr<const void> guard_;
    bool guarded_ = false;
};

}  // namespace platform::tween
