/*
 * Three small reflected component types and two node types for entity tests. Each component's
 * staticClass() is defined below the structs, naming the class and registering its field if it has
 * one. Each node lists its shared_ptr members in a components tuple.
 */
#pragma once

#include <memory>
#include <tuple>

#include "platform/ecs/Node.h"
#include "platform/reflect/ClassBuilder.h"

namespace ecs_test {

struct Pos : platform::reflect::Object {
    BV_REFLECT(Pos)
    double x = 0;
};
struct Vel : platform::reflect::Object {
    BV_REFLECT(Vel)
    double dx = 0;
};
struct Tag : platform::reflect::Object {
    BV_REFLECT(Tag)
};

// The ClassInfo is built on the first call and returned by reference afterwards; inline lets
// several sources include this header without duplicate definitions.
inline const platform::reflect::ClassInfo& Pos::staticClass() {
    static const auto i = platform::reflect::ClassBuilder<Pos>("test::Pos").field("x", &Pos::x).build();
    return i;
}
inline const platform::reflect::ClassInfo& Vel::staticClass() {
    static const auto i = platform::reflect::ClassBuilder<Vel>("test::Vel").field("dx", &Vel::dx).build();
    return i;
}
inline const platform::reflect::ClassInfo& Tag::staticClass() {
    static const auto i = platform::reflect::ClassBuilder<Tag>("test::Tag").build();
    return i;
}

struct PosNode : platform::ecs::Node {
    std::shared_ptr<Pos> pos;
    static constexpr auto components = std::make_tuple(&PosNode::pos);
};
struct MoveNode : platform::ecs::Node {
    std::shared_ptr<Pos> pos;
    std::shared_ptr<Vel> vel;
    static constexpr auto components = std::make_tuple(&MoveNode::pos, &MoveNode::vel);
};

}  // namespace ecs_test
