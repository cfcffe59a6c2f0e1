#pragma once

#include <bit>
#include <cstdint>

#include "platform/reflect/Value.h"

namespace platform::store::test {

// Same kinds and contents throughout, numbers compared by their bits: -0 is not 0, and a
// NaN equals only a NaN with the same bits.
inline bool sameValue(const reflect::Value& a, const reflect::Value& b) {
    if (a.storage().index() != b.storage().index()) return false;
    if (a.isNumber()) return std::bit_cast<uint64_t>(a.asNumber()) == std::bit_cast<uint64_t>(b.asNumber());
    if (a.isList()) {
        if (!b.isList() || a.list().size() != b.list().size()) return false;
        for (size_t i = 0; i < a.list().size(); ++i)
            if (!sameValue(a.list()[i], b.list()[i])) return false;
        return true;
    }
    if (a.isRecord()) {
        if (!b.isRecord() || a.record().size() != b.record().size()) return false;
        auto other = b.record().begin();
        for (const auto& [key, value] : a.record()) {
            if (other->first != key || !sameValue(value, other->second)) return false;
            ++other;
        }
        return true;
    }
    return a.deepEquals(b);
}

}  // namespace platform::store::test
