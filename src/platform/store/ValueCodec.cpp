/*
 * Turns a value into a compact byte string and back. Each value is a tag byte followed by its
 * payload; texts, lists and records put their length or count first, so int 1 and text "ab" in a
 * list become "l2:i1;s2:ab". encodeInto and Decoder::value recurse in parallel under the same
 * nesting limit, so a change to one form must be made on both sides. A failure at any depth fails
 * the whole value.
 */
#include "platform/store/ValueCodec.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <type_traits>
#include <variant>

namespace platform::store {

using reflect::List;
using reflect::ListPtr;
using reflect::Record;
using reflect::RecordPtr;
using reflect::Value;

namespace {

// Lower case matters: Decoder::number refuses A to F.
constexpr char kHexDigits[] = "0123456789abcdef";

void appendDecimal(std::string& out, auto number) {
    // The longest number written here is a 64-bit size of 20 digits, so the buffer cannot run out
    // and ec needs no check.
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, end);
}

// The length in front makes escaping needless: "a:b" is stored as "3:a:b", and the reader takes
// three bytes whatever they are.
void appendBytes(std::string& out, std::string_view bytes) {
    appendDecimal(out, bytes.size());
    out += ':';
    out += bytes;
}

bool encodeInto(std::string& out, const Value& value, int depth) {
    // The outermost value has depth 0 and a value at exactly kMaxNesting still passes. The limit
    // also ends the recursion when a list contains itself. On false, out may hold a half-written
    // value, which encodeValue discards.
    if (depth > kMaxNesting) return false;
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out += 'n';
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? 't' : 'f';
            } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t>) {
                // Separate tags keep the kind through a round trip: int 5 is "i5;" and uint 5 is
                // "u5;".
                out += std::is_same_v<T, int32_t> ? 'i' : 'u';
                appendDecimal(out, v);
                out += ';';
            } else if constexpr (std::is_same_v<T, double>) {
                out += 'd';
                // The bit pattern is stored rather than decimal text, so negative zero and NaN
                // bits survive. The highest four bits go first: 1.0 becomes "d3ff0000000000000".
                const auto bits = std::bit_cast<uint64_t>(v);
                for (int shift = 60; shift >= 0; shift -= 4) out += kHexDigits[(bits >> shift) & 0xF];
            } else if constexpr (std::is_same_v<T, std::string>) {
                out += 's';
                appendBytes(out, v);
            } else if constexpr (std::is_same_v<T, ListPtr>) {
                // A null list pointer has no stored form, unlike an empty list, which is "l0:".
                if (!v) return false;
                out += 'l';
                appendDecimal(out, v->size());
                out += ':';
                for (const Value& item : *v)
                    if (!encodeInto(out, item, depth + 1)) return false;
            } else if constexpr (std::is_same_v<T, RecordPtr>) {
                if (!v) return false;
                out += 'r';
                appendDecimal(out, v->size());
                out += ':';
                // Key and value follow each other without a separator, as both show their own end:
                // key "a" with true gives "r1:1:at". A list or record reached twice is written
                // twice, so sharing is lost on reading.
                for (const auto& [key, item] : *v) {
                    appendBytes(out, key);
                    if (!encodeInto(out, item, depth + 1)) return false;
                }
            } else {
                // Objects live only in memory: their state has no stored form here.
                return false;
            }
            return true;
        },
        value.storage());
}

// Reads one stored value; every read checks the bytes left, so a damaged row can only fail.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    // Consumes one value from the front of rest_. After a failure rest_ may stand in the middle of
    // a value, so decoding cannot resume from there.
    std::optional<Value> value(int depth) {
        if (depth > kMaxNesting || rest_.empty()) return std::nullopt;
        const char tag = rest_.front();
        rest_.remove_prefix(1);
        switch (tag) {
            case 'n':
                return Value();
            case 'f':
                return Value(false);
            case 't':
                return Value(true);
            case 'i':
                // An empty result passes through as a failure; a number becomes a Value of the
                // matching kind.
                return numberUntil<int32_t>(';');
            case 'u':
                return numberUntil<uint32_t>(';');
            case 'd':
                return number();
            case 's': {
                auto text = bytes();
                if (!text) return std::nullopt;
                return Value(std::string(*text));
            }
            case 'l':
                return list(depth);
            case 'r':
                return record(depth);
            default:
                return std::nullopt;
        }
    }

private:
    template <class N>
    std::optional<N> numberUntil(char terminator) {
        N n{};
        const auto [end, ec] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), n);
        const size_t used = static_cast<size_t>(end - rest_.data());
        // Parsing stops at the first byte that is no digit. Missing digits or a number out of
        // range set ec, as "u4294967296;" does, and the size test must come before rest_[used] is
        // read.
        if (ec != std::errc() || used == rest_.size() || rest_[used] != terminator) return std::nullopt;
        rest_.remove_prefix(used + 1);
        return n;
    }

    // A count of items or bytes; each item takes at least one byte, so a count larger
    // than the bytes left is damage, and never a reason to reserve memory.
    std::optional<size_t> count() {
        auto n = numberUntil<size_t>(':');
        // In "s5:abc" the count is 5 with 3 bytes left, so the text is refused before substr could
        // silently shorten it.
        if (!n || *n > rest_.size()) return std::nullopt;
        return n;
    }

    std::optional<std::string_view> bytes() {
        const auto n = count();
        if (!n) return std::nullopt;
        // This is a view into the input, so callers copy it into a string before keeping it.
        const std::string_view text = rest_.substr(0, *n);
        rest_.remove_prefix(*n);
        return text;
    }

    std::optional<Value> number() {
        if (rest_.size() < 16) return std::nullopt;
        uint64_t bits = 0;
        for (const char c : rest_.substr(0, 16)) {
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) return std::nullopt;
            // Each digit pushes the earlier ones up four bits, so sixteen of them fill the 64 bits
            // exactly, in the order encodeInto wrote them.
            bits = bits << 4 | static_cast<uint64_t>(digit);
        }
        rest_.remove_prefix(16);
        return Value(std::bit_cast<double>(bits));
    }

    std::optional<Value> list(int depth) {
        const auto n = count();
        if (!n) return std::nullopt;
        auto items = std::make_shared<List>();
        // count() has already capped this by the bytes left, so a short row cannot ask for a huge
        // allocation.
        items->reserve(*n);
        for (size_t i = 0; i < *n; ++i) {
            auto item = value(depth + 1);
            if (!item) return std::nullopt;
            items->push_back(std::move(*item));
        }
        return Value(std::move(items));
    }

    std::optional<Value> record(int depth) {
        const auto n = count();
        if (!n) return std::nullopt;
        auto entries = std::make_shared<Record>();
        for (size_t i = 0; i < *n; ++i) {
            const auto key = bytes();
            if (!key) return std::nullopt;
            std::string name(*key);
            // A repeated key would silently shrink the record: the row is damaged.
            if (entries->has(name)) return std::nullopt;
            auto item = value(depth + 1);
            if (!item) return std::nullopt;
            entries->set(name, std::move(*item));
        }
        return Value(std::move(entries));
    }

    std::string_view rest_;
};

}  // namespace

std::optional<std::string> encodeValue(const Value& value) {
    std::string out;
    if (!encodeInto(out, value, 0)) return std::nullopt;
    return out;
}

std::optional<Value> decodeValue(std::string_view bytes) {
    Decoder decoder(bytes);
    auto value = decoder.value(0);
    // Leftover bytes mean damage as well: "tt" decodes a true and leaves one byte, so the result
    // is nullopt.
    if (!value || !decoder.atEnd()) return std::nullopt;
    return value;
}

}  // namespace platform::store
