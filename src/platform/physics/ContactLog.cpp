#include "platform/physics/ContactLog.h"

#include <algorithm>
#include <tuple>

namespace platform::physics {

void ContactLog::clear() {
    entries_.clear();
}

std::size_t ContactLog::record(const PairVerdict& verdict) {
    Entry entry;
    entry.verdict = verdict;
    entry.low = std::min(verdict.a.index, verdict.b.index);
    entry.high = std::max(verdict.a.index, verdict.b.index);
    entry.order = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(entry);
    return entries_.size() - 1;
}

void ContactLog::addImpulse(std::size_t entry, Vec2 impulse) {
    if (entry >= entries_.size()) return;
    Entry& e = entries_[entry];
    e.solved = true;
    e.impulse = {e.impulse.x + impulse.x, e.impulse.y + impulse.y};
}

const std::vector<ContactLog::BodyPair>& ContactLog::accepted() {
    // Sorting in place invalidates the entry numbers handed out by record(); post-solve, their only user,
    // has run by the time the step returns.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& l, const Entry& r) {
        return std::tie(l.low, l.high, l.order) < std::tie(r.low, r.high, r.order);
    });
    ranked_.clear();
    for (std::size_t begin = 0; begin < entries_.size();) {
        std::size_t end = begin;
        while (end < entries_.size() && entries_[end].low == entries_[begin].low &&
               entries_[end].high == entries_[begin].high) {
            ++end;
        }
        const Entry& first = entries_[begin];
        Ranked ranked;
        ranked.order = first.order;
        BodyPair& pair = ranked.pair;
        pair.a = first.verdict.a;
        pair.b = first.verdict.b;
        pair.normal = first.verdict.normal;
        pair.point = first.verdict.point;
        pair.sensor = true;
        bool vetoed = false;
        for (std::size_t i = begin; i < end; ++i) {
            const Entry& e = entries_[i];
            vetoed = vetoed || !e.verdict.accepted;
            pair.sensor = pair.sensor && e.verdict.sensor;
            pair.solved = pair.solved || e.solved;
            const double sign = e.verdict.a == pair.a ? 1.0 : -1.0;
            pair.impulse = {pair.impulse.x + sign * e.impulse.x, pair.impulse.y + sign * e.impulse.y};
        }
        if (!vetoed) ranked_.push_back(ranked);
        begin = end;
    }
    std::sort(ranked_.begin(), ranked_.end(),
              [](const Ranked& l, const Ranked& r) { return l.order < r.order; });
    pairs_.clear();
    for (const Ranked& r : ranked_) pairs_.push_back(r.pair);
    return pairs_;
}

}  // namespace platform::physics
