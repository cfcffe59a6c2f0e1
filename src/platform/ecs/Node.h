#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <tuple>
#include <type_traits>

#include "platform/ecs/Entity.h"
#include "platform/ecs/RecyclingAllocator.h"

namespace platform::ecs {

// Base of every node type. A node type names the components an entity must hold, all
// required, and gives each a field:
//   struct MoveNode : Node {
//       std::shared_ptr<Pos> pos;
//       std::shared_ptr<Vel> vel;
//       static constexpr auto components = std::make_tuple(&MoveNode::pos, &MoveNode::vel);
//   };
struct Node {
    std::shared_ptr<Entity> entity;
};

namespace detail {

template <class M>
struct FieldComponent;
template <class N, class C>
struct FieldComponent<std::shared_ptr<C> N::*> {
    using type = C;
};
template <class M>
using FieldComponentT = typename FieldComponent<std::remove_cvref_t<M>>::type;

}  // namespace detail

template <class N>
concept NodeType = std::derived_from<N, Node> && std::is_default_constructible_v<N> && requires {
    std::tuple_size<std::remove_cvref_t<decltype(N::components)>>::value;
};

// What the framework reads from a node type's component table.
template <NodeType N>
struct NodeTraits {
    static constexpr std::size_t count = std::tuple_size_v<std::remove_cvref_t<decltype(N::components)>>;

    static const std::array<const ClassInfo*, count>& classes() {
        static const auto table = std::apply(
            [](auto... field) {
                return std::array<const ClassInfo*, count>{
                    &detail::FieldComponentT<decltype(field)>::staticClass()...};
            },
            N::components);
        return table;
    }

    static bool uses(const ClassInfo& cls) {
        for (const ClassInfo* c : classes())
            if (c == &cls) return true;
        return false;
    }

    static bool matches(const Entity& entity) {
        for (const ClassInfo* c : classes())
            if (!entity.has(*c)) return false;
        return true;
    }

    // A fresh node of an entity that matches. Nodes come and go with every entity that joins or
    // leaves, so their memory is recycled.
    static std::shared_ptr<N> make(const std::shared_ptr<Entity>& entity) {
        auto node = std::allocate_shared<N>(RecyclingAllocator<N>());
        node->entity = entity;
        std::apply(
            [&](auto... field) {
                ((node.get()->*field = std::static_pointer_cast<detail::FieldComponentT<decltype(field)>>(
                      entity->get(detail::FieldComponentT<decltype(field)>::staticClass()))),
                 ...);
            },
            N::components);
        return node;
    }
};

}  // namespace platform::ecs
