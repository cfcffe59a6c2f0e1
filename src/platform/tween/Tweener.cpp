/*
 * Keeps tweens in one list in creation order and moves them all forward by the step given to
 * update(). A tween waits out its delay, reads its start values, writes eased values on each
 * update, and is marked dead when done, just before its completion runs. Completions may call back
 * into the tweener, so during an update tweens are only marked dead and compact() removes them at
 * the end. That keeps the indices of the running loop valid.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::tween {

namespace {

// Far below any step or length the game uses, far above the rounding error
// of the summed steps a short tween sees.
constexpr double kEpsilon = 1e-9;

}  // namespace

void Tweener::to(const Target& target, double duration, std::span<const Field> fields, TweenOptions options) {
    if (!target.alive()) return;
    // Also catches NaN, which would otherwise never finish.
    if (!(duration > 0.0)) {
        // Done before writing, so no earlier tween overwrites these values on a later update.
        stopOverlapping(target.key(), fields);
        for (const Field& field : fields) *field.ptr = field.end;
        // A tween without lanes and with zero length carries the completion: its total is 0, so
        // the next update finishes it. With no lanes, stopOverlapping() never matches it.
        if (options.onComplete)
            tweens_.push_back(Tween{.target = target,
                                    .lanes = {},
                                    .delay = 0.0,
                                    .duration = 0.0,
                                    .passes = 1,
                                    .reflect = false,
                                    .easing = Easing::linear,
                                    .onComplete = std::move(options.onComplete)});
        return;
    }
    if (options.overwrite) stopOverlapping(target.key(), fields);
    std::vector<Lane> lanes;
    lanes.reserve(fields.size());
    // The start of 0 is a placeholder; advance() reads the real one once the delay has passed.
    for (const Field& field : fields) lanes.push_back(Lane{field.ptr, 0.0, field.end});
    tweens_.push_back(Tween{.target = target,
                            .lanes = std::move(lanes),
                            .delay = options.delay > 0.0 ? options.delay : 0.0,
                            .duration = duration,
                            .passes = std::max(options.repeat, 0) + 1,
                            .reflect = options.reflect,
                            .easing = options.easing,
                            .onComplete = std::move(options.onComplete)});
}

void Tweener::set(const Target& target, std::span<const Field> fields) {
    to(target, 0.0, fields);
}

void Tweener::delayedCall(const Target& target, double seconds, std::function<void()> fn) {
    to(target, seconds, std::span<const Field>{},
       TweenOptions{.onComplete = std::move(fn), .overwrite = false});
}

void Tweener::killTweensOf(const void* key) {
    for (Tween& tween : tweens_)
        if (tween.target.key() == key) tween.dead = true;
    // Inside an update, erasing would shift the elements under the loop, so the marks wait for
    // Finish.
    if (!updating_) compact();
}

void Tweener::killAll() {
    for (Tween& tween : tweens_) tween.dead = true;
    if (!updating_) compact();
}

// A tween is already dead while its own completion runs, so it does not count there.
bool Tweener::isTweening(const void* key) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& tween) { return tween.target.key() == key && alive(tween); });
}

void Tweener::update(double step) {
    if (updating_) throw std::logic_error("Tweener::update called from inside an update");
    updating_ = true;
    // A throwing completion must not leave the tweener marked as updating.
    struct Finish {
        Tweener& tweener;
        ~Finish() {
            tweener.updating_ = false;
            tweener.compact();
        }
    } finish{*this};

    // Tweens appended by completions wait for the next update.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = tweens_[i];
        // An earlier completion in this same update may have stopped this tween.
        if (tween.dead) continue;
        // Checked right before advancing, since a completion earlier in the loop may have freed
        // the target that the lanes point into.
        if (!tween.target.alive()) {
            tween.dead = true;
            continue;
        }
        if (!advance(tween, step)) continue;
        // Set before the completion is called, so that one that throws is not run again.
        tween.dead = true;
        if (!tween.onComplete) continue;
        // Moved out first: the completion may append tweens, which moves the
        // vector's elements, this one and its callback included.
        const std::function<void()> onComplete = std::move(tween.onComplete);
        onComplete();
    }
}

// Fields match by address. A single shared field stops the whole tween, its other fields and
// completion included.
void Tweener::stopOverlapping(const void* key, std::span<const Field> fields) {
    for (Tween& tween : tweens_) {
        if (tween.dead || tween.target.key() != key) continue;
        const bool overlaps = std::any_of(tween.lanes.begin(), tween.lanes.end(), [&](const Lane& lane) {
            return std::any_of(fields.begin(), fields.end(),
                               [&](const Field& field) { return field.ptr == lane.ptr; });
        });
        if (overlaps) tween.dead = true;
    }
}

bool Tweener::advance(Tween& tween, double step) {
    tween.elapsed += step;
    // Time beyond the delay is not lost: with a delay of 0.25 and steps of 0.1, the third update
    // begins the tween at position 0.05.
    const double local = tween.elapsed - tween.delay;
    if (local < -kEpsilon) return false;
    // Comes before the test for the end, because a reflected tween may finish on its start values
    // even when one large step covers it all.
    if (!tween.begun) {
        tween.begun = true;
        for (Lane& lane : tween.lanes) lane.start = *lane.ptr;
    }
    const double total = tween.duration * tween.passes;
    if (local >= total - kEpsilon) {
        // Land exactly on the end of the last pass, which a reflected even
        // number of passes puts back on the start.
        const bool backwards = tween.reflect && (tween.passes - 1) % 2 == 1;
        for (const Lane& lane : tween.lanes) *lane.ptr = backwards ? lane.start : lane.end;
        return true;
    }
    writeValues(tween, std::max(local, 0.0));
    return false;
}

void Tweener::writeValues(const Tween& tween, double position) {
    // With a duration of 0.5, position 1.2 falls in pass 2 and k is 0.2 / 0.5 = 0.4. The tolerance
    // can choose the next pass slightly early, which makes k negative; the clamp turns that into
    // 0.
    const int pass =
        std::min(static_cast<int>(std::floor((position + kEpsilon) / tween.duration)), tween.passes - 1);
    double k = std::clamp((position - pass * tween.duration) / tween.duration, 0.0, 1.0);
    // At k = 0.2 a reflected pass shows what the forward one showed at 0.8, easing included.
    if (tween.reflect && pass % 2 == 1) k = 1.0 - k;
    const double ratio = ease(tween.easing, k);
    // The ratio may leave [0, 1] for elastic and back curves; lerp then goes past the end values.
    for (const Lane& lane : tween.lanes) *lane.ptr = std::lerp(lane.start, lane.end, ratio);
}

void Tweener::compact() {
    // The remaining tweens keep their order, on which the rule that the later-created one wins
    // depends. Tweens whose target has gone are dropped here too, without completion.
    std::erase_if(tweens_, [](const Tween& tween) { return tween.dead || !tween.target.alive(); });
}

}  // namespace platform::tween
