#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Types.h"

namespace platform::physics {

// The verdicts of one step, shape pair by shape pair, merged after the step into one entry per body pair.
// Chipmunk's own post-solve runs per shape pair and only for solved pairs, so it cannot give the
// once-per-body-pair signal for every kind of pair; this log can. Its vectors keep their capacity, so a
// steady step allocates nothing.
class ContactLog {
public:
    struct PairVerdict {
        BodyId a;
        BodyId b;
        bool accepted = false;
        bool sensor = false;
        Vec2 normal;  // from a toward b
        Vec2 point;
    };

    struct BodyPair {
        BodyId a;
        BodyId b;
        bool sensor = false;
        bool solved = false;
        Vec2 normal;
        Vec2 point;
        Vec2 impulse;  // on b
    };

    void clear();

    // Returns the entry's number, to be handed back to addImpulse for the same shape pair in this step.
    // A verdict that is not accepted vetoes its body pair, so its normal and point may be left unread.
    std::size_t record(const PairVerdict& verdict);
    void addImpulse(std::size_t entry, Vec2 impulse);

    // The body pairs of which every recorded shape pair was accepted, in the order each pair was first
    // recorded, with a and b, the normal and the point as first recorded. Once per step, after the last
    // addImpulse: the refused pairs are dropped from the log.
    const std::vector<BodyPair>& accepted();

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    // Kept apart from the pairs, so that a search walks a small array.
    struct Link {
        std::uint32_t high = 0;      // the higher body index of the pair
        std::uint32_t next = kNone;  // the next pair of this step with the same lower body index
        bool vetoed = false;
    };
    // The pairs of one body merged in this step (as the lower index); valid only when `stamp` is the
    // step's, so clearing the log costs nothing per body.
    struct Head {
        std::uint32_t stamp = 0;
        std::uint32_t first = kNone;
    };

    std::uint32_t findOrAdd(const PairVerdict& verdict);

    // Merged as recorded, so a step sorts nothing: a body has few partners, its list is short.
    std::vector<BodyPair> pairs_;
    std::vector<Link> links_;  // one per pair
    std::vector<Head> heads_;  // by body index
    std::uint32_t stamp_ = 1;
};

}  // namespace platform::physics
