#pragma once

#include <memory>
#include <string>

#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

// The shape the list codecs share: a value object T whose contents `assign` copies from
// another; setTo fills the target's own object and keeps it, or gives the field a new one.
template <class T>
struct ListCodec {
    using Value = platform::reflect::Value;

    static std::shared_ptr<T> held(const Value& value) { return value.objectAs<T>(); }

    template <class Assign>
    static Value copy(const Value& value, Assign assign) {
        const auto from = held(value);
        if (!from) return {};
        auto to = std::make_shared<T>();
        assign(*to, *from);
        return to;
    }

    template <class Assign>
    static void setTo(platform::reflect::Object& target, const std::string& field, const Value& source,
                      Assign assign) {
        const auto from = held(source);
        if (!from) return;
        if (const auto own = held(platform::reflect::getField(target, field))) return assign(*own, *from);
        auto fresh = std::make_shared<T>();
        assign(*fresh, *from);
        platform::reflect::setField(target, field, fresh);
    }
};

}  // namespace brenvale::views::valueEditors
