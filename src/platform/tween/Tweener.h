#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "platform/tween/Target.h"
#include "platform/tween/TweenOptions.h"

namespace platform::tween {

// Runs tweens on a fixed-step clock: every update advances every tween by the
// step it is given, in creation order, so of two tweens writing one field in
// one update the later-created wins. A tween created during an update (from a
// completion) first advances on the next update; a deferred call therefore
// completes on the first update after the call, never inside it.
//
// Times are compared with a small tolerance, so that a 0.3 s tween at a step
// of 1/30 s ends on exactly its 9th update despite the rounding of the sum.
class Tweener {
public:
    Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Animates the fields from the values they hold when the tween begins
    // (after its delay) to their end values. A duration of 0 or less writes the
    // end values now, whatever the delay, stops the earlier tweens of those
    // fields even without overwrite, and runs the completion on the next
    // update. A target already gone is ignored.
    void to(const Target& target, double duration, std::span<const Field> fields, TweenOptions options = {});
    void to(const Target& target, double duration, std::initializer_list<Field> fields,
            TweenOptions options = {}) {
        to(target, duration, std::span<const Field>(fields.begin(), fields.size()), std::move(options));
    }

    // Stops the target's tweens of these fields, then writes the values.
    void set(const Target& target, std::span<const Field> fields);
    void set(const Target& target, std::initializer_list<Field> fields) {
        set(target, std::span<const Field>(fields.begin(), fields.size()));
    }

    // A tween without fields used as a timer: fn runs once the seconds have
    // passed (on the next update for 0 or less). Never stopped by overwrite;
    // any number may be pending on one target.
    void delayedCall(const Target& target, double seconds, std::function<void()> fn);

    // Stop without completion. Safe inside a completion, for any target.
    void killTweensOf(const void* key);
    void killAll();

    // Whether a tween, timer or pending completion of this key is alive.
    bool isTweening(const void* key) const;

    // Throws std::logic_error when called from a completion. A completion that
    // throws ends the update there; the tweens after it skip this update.
    void update(double step);

private:
    struct Lane {
        double* ptr;
        double start;
        double end;
    };

    struct Tween {
        Target target;
        std::vector<Lane> lanes;
        double delay;
        double duration;
        int passes;
        bool reflect;
        Easing easing;
        std::function<void()> onComplete;
        double elapsed = 0.0;
        bool begun = false;
        bool dead = false;
    };

    bool alive(const Tween& tween) const { return !tween.dead && tween.target.alive(); }
    void stopOverlapping(const void* key, std::span<const Field> fields);
    void writeValues(const Tween& tween, double position);
    // Advances one tween; true when it has finished and its completion is due.
    bool advance(Tween& tween, double step);
    void compact();

    std::vector<Tween> tweens_;
    bool updating_ = false;
};

}  // namespace platform::tween
