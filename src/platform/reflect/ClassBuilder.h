#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/FieldAccess.h"

namespace platform::reflect {

// Builds the class record of C, next to the class:
//   const ClassInfo& Transform::staticClass() {
//       static const ClassInfo info = ClassBuilder<Transform>("brenvale.components::Transform")
//           .field("x", &Transform::x).field("y", &Transform::y).build();
//       return info;
//   }
template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(std::string qualifiedName) : name_(std::move(qualifiedName)) {
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            factory_ = [] { return std::static_pointer_cast<Object>(std::make_shared<C>()); };
    }

    template <class B>
    requires std::derived_from<C, B> ClassBuilder& base() {
        base_ = &B::staticClass();
        return *this;
    }

    // A public data field, typed by its C++ type, or by an explicit type key.
    template <class F>
    ClassBuilder& field(std::string name, F C::*member, std::string typeKey = {}) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeKey = typeKey.empty() ? FieldAccess<F>::typeKey() : std::move(typeKey);
        f.get = [member](const Object& o) { return Value(static_cast<const C&>(o).*member); };
        f.set = [member](Object& o, const Value& v) {
            return FieldAccess<F>::assign(static_cast<C&>(o).*member, v);
        };
        fields_.push_back(std::move(f));
        return *this;
    }

    ClassBuilder& method(std::string name, void (C::*m)()) {
        methods_[std::move(name)] = [m](Object& o) { (static_cast<C&>(o).*m)(); };
        return *this;
    }

    ClassInfo build() {
        return ClassInfo(std::move(name_), base_, std::move(factory_), std::move(fields_),
                         std::move(methods_));
    }

private:
    std::string name_;
    const ClassInfo* base_ = nullptr;
    ClassInfo::Factory factory_;
    std::vector<FieldInfo> fields_;
    std::unordered_map<std::string, Method> methods_;
};

}  // namespace platform::reflect
