// The tween helpers: canned presentations driven through the application's tweener on an
// entity's Transform (position, scale) and SpriteRenderer (alpha).

#include <functional>
#include <memory>
#include <stdexcept>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "game/components/KillOnTimer.h"
#include "game/systems/custom/SpecialFXSystem.h"

namespace game::systems::custom {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using platform::tween::Easing;
using platform::tween::Field;
using platform::tween::TweenOptions;

namespace {

using EntityPtr = SpecialFXSystem::EntityPtr;

// A null entity and a missing Transform end in the same exception, so callers dereference the
// result without a check of their own.
std::shared_ptr<Transform> transformOf(const EntityPtr& entity) {
    auto transform = entity ? entity->get<Transform>() : nullptr;
    if (!transform) throw std::invalid_argument("tween helper on an entity without Transform");
    return transform;
}

// Reached from Start only when a helper asks for a sprite, so the move helpers, tarvo_Pop1 and
// tarvo_Bump1 also work on entities that have no SpriteRenderer.
std::shared_ptr<SpriteRenderer> spriteOf(const EntityPtr& entity) {
    auto sprite = entity ? entity->get<SpriteRenderer>() : nullptr;
    if (!sprite) throw std::invalid_argument("tween helper on an entity without SpriteRenderer");
    return sprite;
}

// Delays count from the call, so a later stage adds up the spans of the stages before it. In the
// sequences here, overwrite is true for the first tween at most; the later stages drive the same
// fields and have to wait beside it, not replace it.
TweenOptions options(double delay, Easing easing, bool overwrite) {
    TweenOptions o;
    o.delay = delay;
    o.easing = easing;
    o.overwrite = overwrite;
    return o;
}

// What the helpers read at the call and how their targets follow the mode.
struct Start {
    // Without needsSprite the sprite stays null and alpha falls back to 1; alphaTo and setAlpha
    // dereference the sprite and must not be called on such a Start.
    Start(const EntityPtr& entity, bool absolute, bool needsSprite)
        : transform(transformOf(entity)),
          sprite(needsSprite ? spriteOf(entity) : nullptr),
          absolute(absolute),
          scaleX(transform->scale_x),
          scaleY(transform->scale_y),
          alpha(sprite ? sprite->alpha : 1),
          x(transform->x),
          y(transform->y) {}

    // In relative mode m multiplies the scale read at the call, not the scale reached by the
    // previous stage, so stages do not compound: from scale 2, targets 0.5 and then 1.5 give 1 and
    // then 3.
    void scaleTo(double duration, double m, TweenOptions o) const {
        auto& t = *transform;
        BrenApp::tweens.to(
            transform, duration,
            {Field{&t.scale_x, absolute ? m : m * scaleX}, Field{&t.scale_y, absolute ? m : m * scaleY}},
            std::move(o));
    }
    // Relative targets are fractions of the alpha at the call: with alpha 0.8, a target of 0.5
    // means 0.4, while in absolute mode it means 0.5.
    void alphaTo(double duration, double a, TweenOptions o) const {
        BrenApp::tweens.to(sprite, duration, {Field{&sprite->alpha, absolute ? a : a * alpha}}, std::move(o));
    }
    // Positions are offset where scale and alpha are multiplied: from x 100, px 20 leads to 120 in
    // relative mode and to 20 in absolute mode. A relative move to 0, 0 therefore returns to the
    // place held at the call.
    void moveTo(double duration, double px, double py, TweenOptions o) const {
        auto& t = *transform;
        BrenApp::tweens.to(transform, duration,
                           {Field{&t.x, absolute ? px : x + px}, Field{&t.y, absolute ? py : y + py}},
                           std::move(o));
    }
    void setAlpha(double a) const {
        BrenApp::tweens.set(sprite, {Field{&sprite->alpha, absolute ? a : a * alpha}});
    }
    // Takes final values in both modes, unlike scaleTo, so a caller that wants a relative scale
    // has to multiply it out first.
    void setScale(double sx, double sy) const {
        BrenApp::tweens.set(transform, {Field{&transform->scale_x, sx}, Field{&transform->scale_y, sy}});
    }
    void setPosition(double px, double py) const {
        BrenApp::tweens.set(transform, {Field{&transform->x, absolute ? px : x + px},
                                        Field{&transform->y, absolute ? py : y + py}});
    }
    // The pop-in helpers start from the scale itself when absolute and from 1 when relative.
    void setPopInScale() const { absolute ? setScale(scaleX, scaleY) : setScale(1, 1); }

    // The two pointers must stay declared ahead of the numbers: members are initialised in
    // declaration order, and scaleX, scaleY, alpha, x and y are read through them.
    std::shared_ptr<Transform> transform;
    std::shared_ptr<SpriteRenderer> sprite;
    bool absolute;
    double scaleX, scaleY, alpha, x, y;
};

// Tweens are killed by the component they drive, so each of the three is looked up by itself. The
// Transform is required, and its lookup throws on a null entity before the next lines dereference
// it; sprite and animation are optional. A KillOnTimer armed by an earlier helper is left as it
// is.
void stopFirst(const EntityPtr& entity) {
    BrenApp::tweens.killTweensOf(transformOf(entity).get());
    if (const auto sprite = entity->get<SpriteRenderer>()) BrenApp::tweens.killTweensOf(sprite.get());
    if (const auto animation = entity->get<Animation>()) BrenApp::tweens.killTweensOf(animation.get());
}

// The entity leaves one fixed step after total seconds.
void armTimer(const EntityPtr& entity, bool useAlpha, double total) {
    // An existing timer is reused, so a second call sets a new remaining time instead of adding
    // another component. All three fields are written because a reused timer may be disabled or
    // hold old values.
    auto timer = entity->get<components::KillOnTimer>();
    if (!timer) {
        timer = std::make_shared<components::KillOnTimer>();
        entity->add(timer);
    }
    timer->bEnabled = true;
    timer->useAlpha = useAlpha;
    timer->timer = total + BrenApp::timeStep;
}

// Shrink to min by delay, spring up to max by delay + time/2, settle on end by delay + 1.5 time,
// while the alpha goes from start to end between delay and delay + time; settled runs when the
// scale has settled.
void popOut(const Start& s, double delay, double time, double minScale, double maxScale, double endScale,
            double startAlpha, double endAlpha, Easing up, Easing down, std::function<void()> settled = {}) {
    s.setAlpha(startAlpha);
    // Starting at 0.001 and lasting delay - 0.001, the shrink ends just as the rise begins: with
    // delay 0.5 it runs from 0.001 to 0.5.
    s.scaleTo(delay - 0.001, minScale, options(0.001, Easing::expoOut, true));
    s.alphaTo(time, endAlpha, options(delay, Easing::quadIn, false));
    s.scaleTo(time / 2, maxScale, options(delay, up, false));
    // The settle starts where the rise ends and lasts a full time. With delay 0.5 and time 0.4 the
    // rise runs from 0.5 to 0.7, the settle from 0.7 to 1.1, and the alpha from 0.5 to 0.9.
    // Callers that wait for the end use delay + 1.5 * time, so a change of these spans has to be
    // carried over to them.
    TweenOptions settle = options(delay + time / 2, down, false);
    settle.onComplete = std::move(settled);
    s.scaleTo(time, endScale, std::move(settle));
}

}  // namespace

void SpecialFXSystem::tarvo_Pop1(const EntityPtr& entity, double delay, double time, bool absolute,
                                 double minScale, double maxScale, double endScale) {
    stopFirst(entity);
    const Start s(entity, absolute, false);
    s.scaleTo(time / 3, minScale, options(delay, Easing::elasticOut, false));
    s.scaleTo(time / 3, maxScale, options(delay + time / 3, Easing::quadIn, false));
    s.scaleTo(time / 3, endScale, options(delay + 2 * time / 3, Easing::elasticOut, false));
}

void SpecialFXSystem::tarvo_PopOutAndStay1(const EntityPtr& entity, double delay, double time, bool absolute,
                                           double minScale, double maxScale, double endScale,
                                           double startAlpha, double endAlpha, std::optional<Easing> upEasing,
                                           std::optional<Easing> downEasing) {
    stopFirst(entity);
    const Start s(entity, absolute, true);
    popOut(s, delay, time, minScale, maxScale, endScale, startAlpha, endAlpha,
           upEasing.value_or(Easing::quadIn), downEasing.value_or(Easing::elasticOut));
}

void SpecialFXSystem::tarvo_PopOutAndStay2(const EntityPtr& entity, double delay, double time, bool absolute,
                                           double minScale, double maxScale, double endScale,
                                           double startAlpha, double endAlpha, double rate,
                                           double rateScalePercent) {
    stopFirst(entity);
    const Start s(entity, absolute, true);
    // The breathing swings about the scale at the call, not about the end scale.
    auto breathe = [transform = std::weak_ptr<Transform>(s.transform), x = s.scaleX * rateScalePercent,
                    y = s.scaleY * rateScalePercent, rate] {
        // The callback holds the Transform weakly, so a pending breathing does not keep it alive,
        // and nothing starts once it is gone.
        const auto t = transform.lock();
        if (!t) return;
        // Each pass lasts rate seconds between the settled scale and the scale at the call times
        // rateScalePercent, in absolute mode too: from scale 2 with 1.1 the far end is 2.2. This
        // is a tween on the Transform like the others, so stopFirst ends it.
        TweenOptions o = options(0, Easing::quadIn, false);
        o.reflect = true;
        o.repeat = 999;
        BrenApp::tweens.to(t, rate, {Field{&t->scale_x, x}, Field{&t->scale_y, y}}, std::move(o));
    };
    popOut(s, delay, time, minScale, maxScale, endScale, startAlpha, endAlpha, Easing::quadIn,
           Easing::elasticOut, std::move(breathe));
}

void SpecialFXSystem::tarvo_PopOutAndGo1(const EntityPtr& entity, double delay, double time, double fadeTime,
                                         bool absolute, double minScale, double maxScale, double endScale,
                                         double startAlpha, double endAlpha) {
    // With a stay of 0 the fade starts as soon as the scale has settled.
    tarvo_PopOutAndGo2(entity, delay, time, 0, fadeTime, absolute, minScale, maxScale, endScale, startAlpha,
                       endAlpha);
}

void SpecialFXSystem::tarvo_PopOutAndGo2(const EntityPtr& entity, double delay, double time, double stay,
                                         double fadeTime, bool absolute, double minScale, double maxScale,
                                         double endScale, double startAlpha, double endAlpha) {
    stopFirst(entity);
    const Start s(entity, absolute, true);
    popOut(s, delay, time, minScale, maxScale, endScale, startAlpha, endAlpha, Easing::quadIn,
           Easing::elasticOut);
    // The settle ends at delay + 1.5 * time, and stay is added on top: delay 0.2, time 0.4 and
    // stay 1 start the fade at 1.8, and a fadeTime of 0.5 sets the timer's total to 2.3.
    const double fadeStart = delay + 1.5 * time + stay;
    BrenApp::tweens.to(s.sprite, fadeTime, {Field{&s.sprite->alpha, 0}},
                       options(fadeStart, Easing::expoOut, false));
    // useAlpha is off here, where a tween already drives the alpha to 0; tarvo_PopInAndGo1
    // schedules no alpha tween and turns it on.
    armTimer(entity, false, fadeStart + fadeTime);
}

void SpecialFXSystem::tarvo_PopInAndGo1(const EntityPtr& entity, double delay, double time, bool absolute,
                                        double maxScale, double endScale) {
    stopFirst(entity);
    const Start s(entity, absolute, true);
    // The relative start of 1 is not multiplied by the entity's scale, but the later targets are:
    // at scale 2 with maxScale 1.5 the sprite goes from 1 to 3.
    s.setPopInScale();
    s.scaleTo(time / 2, maxScale, options(delay, Easing::quadIn, false));
    s.scaleTo(time, endScale, options(delay + time / 2, Easing::elasticOut, false));
    armTimer(entity, true, delay + 1.5 * time);
}

void SpecialFXSystem::tarvo_PopInAndStay1(const EntityPtr& entity, double delay, double time, bool absolute,
                                          double maxScale, double endScale, std::optional<Easing> upEasing,
                                          std::optional<Easing> downEasing) {
    stopFirst(entity);
    const Start s(entity, absolute, true);
    s.setPopInScale();
    s.scaleTo(time / 2, maxScale, options(delay, upEasing.value_or(Easing::quadIn), false));
    s.scaleTo(time, endScale, options(delay + time / 2, downEasing.value_or(Easing::quadOut), false));
    // The alpha reaches 0 just as the scale settles, and no timer is armed: the entity stays in
    // the engine but is no longer visible.
    BrenApp::tweens.to(s.sprite, time, {Field{&s.sprite->alpha, 0}},
                       options(delay + time / 2, Easing::expoOut, false));
}

void SpecialFXSystem::tarvo_BlinkingLoop1(const EntityPtr& entity, double time, bool absolute, double low,
                                          double high) {
    stopFirst(entity);
    const Start s(entity, absolute, true);
    s.setAlpha(high);
    // The scale becomes 1 in both modes, so a scale left over from a pop that was just stopped
    // does not remain during the blinking.
    s.setScale(1, 1);
    TweenOptions o = options(0, Easing::quadIn, false);
    o.reflect = true;
    o.repeat = 999;
    s.alphaTo(time, low, std::move(o));
}

void SpecialFXSystem::tarvo_Blink(const EntityPtr& entity, double time, bool absolute, double low,
                                  double high) {
    stopFirst(entity);
    const Start s(entity, absolute, true);
    s.setAlpha(high);
    TweenOptions o = options(0, Easing::quadIn, false);
    o.reflect = true;
    // One reflected repeat makes two passes, high to low and back, hence the halved duration: a
    // time of 0.4 gives 0.2 down and 0.2 up. The scale is not touched.
    o.repeat = 1;
    s.alphaTo(time / 2, low, std::move(o));
}

void SpecialFXSystem::tarvo_Bump1(const EntityPtr& entity, double dx, double dy, double time) {
    // No stop first: the entity's other tweens go on, and the first move replaces an earlier bump.
    const Start s(entity, false, false);
    // With time 1 and dx 10 the entity reaches x + 10 at 0.3, swings to x - 7.5 by 0.9, rests
    // until 1 and is back at x at 2.2. The whole bump thus takes 2.2 times the time given.
    s.moveTo(0.3 * time, dx, dy, options(0, Easing::quadIn, true));
    s.moveTo(0.6 * time, -0.75 * dx, -0.75 * dy, options(0.3 * time, Easing::quadOut, false));
    s.moveTo(1.2 * time, 0, 0, options(time, Easing::quadOut, false));
}

void SpecialFXSystem::tarvo_MoveInAndGo1(const EntityPtr& entity, double delay, double time, bool absolute,
                                         double x, double y) {
    tarvo_MoveInAndStay1(entity, delay, time, absolute, x, y);
    // Armed after the move is set up, with the move's own end as the total; nothing fades, so the
    // entity leaves at full alpha unless something else changes it.
    armTimer(entity, false, delay + time);
}

void SpecialFXSystem::tarvo_MoveInAndStay1(const EntityPtr& entity, double delay, double time, bool absolute,
                                           double x, double y) {
    stopFirst(entity);
    const Start s(entity, absolute, false);
    // No start position is set: the entity moves in from wherever it stands.
    s.moveTo(time, x, y, options(delay, Easing::quadOut, true));
}

void SpecialFXSystem::tarvo_MoveInAndStay2(const EntityPtr& entity, double delay, double time, bool absolute,
                                           double x0, double y0, double x1, double y1,
                                           std::optional<Easing> easing) {
    stopFirst(entity);
    const Start s(entity, absolute, false);
    // The jump comes at the call, so the entity waits at the start point during the delay. In
    // relative mode both points are offsets from the position at the call, not from each other:
    // from x 100, x0 -50 and x1 0 give a move from 50 to 100.
    s.setPosition(x0, y0);
    s.moveTo(time, x1, y1, options(delay, easing.value_or(Easing::quadOut), true));
}

void SpecialFXSystem::tarvo_MoveInAndMoveOut1(const EntityPtr& entity, double delay, double time, double stay,
                                              bool absolute, double x0, double y0, double x1, double y1,
                                              std::optional<Easing> inEasing,
                                              std::optional<Easing> outEasing) {
    stopFirst(entity);
    const Start s(entity, absolute, false);
    s.setPosition(x0, y0);
    s.moveTo(time, x1, y1, options(delay, inEasing.value_or(Easing::quadOut), true));
    // The way out ends at the point the way in started from. With delay 0.5, time 1 and stay 2 it
    // starts at 3.5 and ends at 4.5.
    s.moveTo(time, x0, y0, options(delay + time + stay, outEasing.value_or(Easing::quadOut), false));
}

// Ends the looping helpers early. Like them, it throws on a null entity or one without Transform.
void SpecialFXSystem::tarvo_stop(const EntityPtr& entity) {
    stopFirst(entity);
}

}  // namespace game::systems::custom
