/*
 * Merges shape pairs into body pairs through linked lists of indices, one list per lower body
 * index. A step runs clear, then the recording calls, then accepted once; accepted empties links_,
 * so recording can resume only after the next clear.
 */
#include "platform/physics/ContactLog.h"

#include <algorithm>

namespace platform::physics {

void ContactLog::clear() {
    pairs_.clear();
    links_.clear();
    if (++stamp_ == 0) {
        // After 2^32 steps the stamps come round again: forget them all once.
        std::fill(heads_.begin(), heads_.end(), Head{});
        stamp_ = 1;
    }
}

void ContactLog::record(BodyId a, BodyId b, bool accepted, bool sensor) {
    const std::uint32_t low = std::min(a.index, b.index);
    const std::uint32_t high = std::max(a.index, b.index);
    if (low >= heads_.size()) heads_.resize(std::size_t{low} + 1);
    Head& head = heads_[low];
    if (head.stamp != stamp_) head = {stamp_, kNone};
    for (std::uint32_t i = head.first; i != kNone; i = links_[i].next) {
        if (links_[i].high != high) continue;
        links_[i].vetoed = links_[i].vetoed || !accepted;
        // One shape pair that is no sensor makes the whole body pair a solid one.
        pairs_[i].sensor = pairs_[i].sensor && sensor;
        return;
    }
    pairs_.push_back({a, b, sensor});
    links_.push_back({high, head.first, !accepted});
    head.first = static_cast<std::uint32_t>(pairs_.size() - 1);
}

const std::vector<ContactLog::BodyPair>& ContactLog::accepted() {
    std::size_t kept = 0;
    // Compacts in place: kept never passes i, so no unread pair is overwritten.
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        if (!links_[i].vetoed) pairs_[kept++] = pairs_[i];
    pairs_.resize(kept);
    links_.clear();  // the lists no longer match the pairs
    return pairs_;
}

}  // namespace platform::physics
