#pragma once

namespace platform::reflect {

class ClassInfo;

// Base of every class that documents name: components, scripts and value types.
class Object {
public:
    virtual ~Object() = default;
    virtual const ClassInfo& classInfo() const = 0;
};

}  // namespace platform::reflect

// The one registration point of a reflected class: declares its class record.
// The record itself is defined next to the class with a ClassBuilder.
#define BV_REFLECT(Class)                                              \
public:                                                                \
    static const ::platform::reflect::ClassInfo& staticClass();        \
    const ::platform::reflect::ClassInfo& classInfo() const override { \
        return staticClass();                                          \
    }
