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
    std::size_t record(const PairVerdict& verdict);
    void addImpulse(std::size_t entry, Vec2 impulse);

    // The body pairs of which every recorded shape pair was accepted, in the order each pair was first
    // recorded, with a and b as first recorded.
    const std::vector<BodyPair>& accepted();

private:
    struct Entry {
        PairVerdict verdict;
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        std::uint32_t order = 0;
        bool solved = false;
        Vec2 impulse;
    };

    struct Ranked {
        std::uint32_t order = 0;  // of the pair's first entry
        BodyPair pair;
    };

    std::vector<Entry> entries_;
    std::vector<Ranked> ranked_;
    std::vector<BodyPair> pairs_;
};

}  // namespace platform::physics
