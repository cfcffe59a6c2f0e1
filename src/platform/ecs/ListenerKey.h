#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform::ecs {

// The identity of a signal listener. std::function cannot be compared, so a listener is
// known by its owner and either a tag chosen by the owner or the member function it runs.
class ListenerKey {
public:
    // A callable listener: one owner may hold several, told apart by tag.
    ListenerKey(const void* owner, std::uintptr_t tag = 0) : owner_(owner) {
        std::memcpy(bytes_.data(), &tag, sizeof tag);
    }

    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    static ListenerKey member(const T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Bytes), "member-function pointer larger than expected");
        ListenerKey key(object);
        key.member_ = true;
        key.bytes_ = {};
        std::memcpy(key.bytes_.data(), &method, sizeof(M));
        return key;
    }

    const void* owner() const { return owner_; }
    // The member function of a key made by member() with a pointer of type M.
    template <class M>
    requires std::is_member_function_pointer_v<M> M method()
    const {
        M method;
        std::memcpy(&method, bytes_.data(), sizeof(M));
        return method;
    }

    bool operator==(const ListenerKey&) const = default;

private:
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
    const void* owner_;
    bool member_ = false;  // a member pointer's bytes must never equal some tag
    Bytes bytes_{};
};

}  // namespace platform::ecs
