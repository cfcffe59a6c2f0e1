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
    struct BodyPair {
        BodyId a;
        BodyId b;
        bool sensor = false;
    };

    void clear();

    // A shape pair of two bodies that may touch through other shape pairs too. A refused pair vetoes its
    // body pair for the step.
    void record(BodyId a, BodyId b, bool accepted, bool sensor);
    // A shape pair that is its two bodies' only one (each has one shape): nothing to merge, and a refused
    // pair has nothing to veto.
    void recordAlone(BodyId a, BodyId b, bool accepted, bool sensor) {
        if (!accepted) return;
        pairs_.push_back({a, b, sensor});
        links_.push_back({});
    }

    // The body pairs of which every recorded shape pair was accepted, in the order each pair was first
    // recorded, with a and b as first recorded. Once per step: the refused pairs are dropped from the log.
    const std::vector<BodyPair>& accepted();

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    // Kept apart from the pairs, so that a search walks a small array.
    struct Link {
        std::uint32_t high = kNone;  // the higher body index of the pair; kNone for a pair no search finds
        std::uint32_t next = kNone;  // the next pair of this step with the same lower body index
        bool vetoed = false;
    };
    // The pairs of one body merged in this step (as the lower index); valid only when `stamp` is the
    // step's, so clearing the log costs nothing per body.
    struct Head {
        std::uint32_t stamp = 0;
        std::uint32_t first = kNone;
    };

    // Merged as recorded, so a step sorts nothing: a body has few partners, its list is short.
    std::vector<BodyPair> pairs_;
    std::vector<Link> links_;  // one per pair
    std::vector<Head> heads_;  // by body index
    std::uint32_t stamp_ = 1;
};

}  // namespace platform::physics
