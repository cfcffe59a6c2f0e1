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

std::uint32_t ContactLog::findOrAdd(const PairVerdict& verdict) {
    const std::uint32_t low = std::min(verdict.a.index, verdict.b.index);
    const std::uint32_t high = std::max(verdict.a.index, verdict.b.index);
    if (low >= heads_.size()) heads_.resize(std::size_t{low} + 1);
    Head& head = heads_[low];
    if (head.stamp != stamp_) head = {stamp_, kNone};
    for (std::uint32_t i = head.first; i != kNone; i = links_[i].next)
        if (links_[i].high == high) return i;
    BodyPair added;
    added.a = verdict.a;
    added.b = verdict.b;
    added.normal = verdict.normal;
    added.point = verdict.point;
    added.sensor = true;
    pairs_.push_back(added);
    links_.push_back({high, head.first, false});
    head.first = static_cast<std::uint32_t>(pairs_.size() - 1);
    return head.first;
}

std::size_t ContactLog::record(const PairVerdict& verdict) {
    const std::uint32_t index = findOrAdd(verdict);
    BodyPair& pair = pairs_[index];
    links_[index].vetoed = links_[index].vetoed || !verdict.accepted;
    pair.sensor = pair.sensor && verdict.sensor;
    // The low bit tells addImpulse that this shape pair has the bodies the other way round.
    const bool flipped = verdict.a.index != pair.a.index;
    return std::size_t{index} * 2 + (flipped ? 1 : 0);
}

void ContactLog::addImpulse(std::size_t entry, Vec2 impulse) {
    if (entry / 2 >= pairs_.size()) return;
    BodyPair& pair = pairs_[entry / 2];
    const double sign = entry % 2 == 0 ? 1.0 : -1.0;
    pair.solved = true;
    pair.impulse = {pair.impulse.x + sign * impulse.x, pair.impulse.y + sign * impulse.y};
}

const std::vector<ContactLog::BodyPair>& ContactLog::accepted() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        if (!links_[i].vetoed) pairs_[kept++] = pairs_[i];
    pairs_.resize(kept);
    links_.clear();  // the lists no longer match the pairs
    return pairs_;
}

}  // namespace platform::physics
