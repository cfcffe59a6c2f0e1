// The two particle presets: their spawn from an emitter and their per-frame update.
// "default" flies under growing gravity; "whirpool" spirals about a centre fixed at its spawn.

#include <cmath>
#include <stdexcept>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/utils/MathOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/Random.h"
#include "game/systems/custom/ParticleEmitterSystem.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "platform/physics/Types.h"

namespace game::systems::custom {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::utils::MathOperations;
using brenvale::utils::Random;
using components::Particle;
using platform::reflect::Record;

namespace {

using Vec = platform::physics::Vec2;
using platform::physics::rotated;

// An emitter's options with the preset's defaults behind them, so that a record lacking a key
// reads as the inspector would have filled it.
class Options {
public:
    // Keeps a bare pointer to the given record, so the object must not outlive it; spawn uses it
    // only within one call.
    Options(const Record* given, const std::string& preset) : given_(given), defaults_(defaultsOf(preset)) {}

    // The given value wins, then the preset's default, then 0 for a key known to neither.
    double operator()(const std::string& key) const {
        if (given_)
            if (const auto* v = given_->find(key)) return v->toNumber();
        const auto* d = defaults_.find(key);
        return d ? d->toNumber() : 0;
    }

    // Every option onto the Particle field of its name; throws at a name that is no field.
    void copyTo(Particle& particle) const {
        // Goes through the preset's keys first, so each of them is written even when the given
        // record lacks it.
        for (const auto& [key, value] : defaults_) platform::reflect::setField(particle, key, (*this)(key));
        if (!given_) return;
        // Only keys outside the preset are left to write here, and these are the ones checked for
        // a matching field.
        for (const auto& [key, value] : *given_)
            if (!defaults_.has(key) && !platform::reflect::setField(particle, key, value.toNumber()))
                throw std::invalid_argument("particle option without field: " + key);
    }

private:
    // Both records are built once and live until the program ends, which keeps the defaults_
    // reference valid. Any name other than "whirpool" gets the default preset.
    static const Record& defaultsOf(const std::string& preset) {
        static const auto defaults = ParticleEmitterSystem::generatePresetOptions("default");
        static const auto whirl = ParticleEmitterSystem::generatePresetOptions("whirpool");
        return preset == "whirpool" ? *whirl : *defaults;
    }

    const Record* given_;
    const Record& defaults_;
};

void collect(const std::shared_ptr<platform::ecs::Entity>& entity) {
    if (BrenApp::instance) BrenApp::instance->collectEntity(entity);
}

// (life − timer) / life; a particle without life counts as at its end.
double spent(const Particle& p) {
    // Runs from 0 at the spawn to 1 at the end: a life of 2 with 0.5 left gives 0.75.
    return p.life > 0 ? (p.life - p.timer) / p.life : 1;
}

// Turning, fading and scaling by the share of life spent; the same for both presets.
void animate(ParticleEmitterSystem::ParticleNode& node, double step) {
    const Particle& p = *node.particle;
    const double k = spent(p);
    // The interpolated rotation is a turning speed and is added up over time, while opacity and
    // scale are set outright. Halfway from 0 to 2, a step of 0.02 turns the sprite by 1 x 0.02.
    node.transform->rotation += MathOperations::lerp(p.startRotation, p.endRotation, k) * step;
    node.display->alpha = MathOperations::lerp(p.startOpacity, p.endOpacity, k);
    node.transform->scale_x = MathOperations::lerp(p.startScaleX, p.endScaleX, k);
    node.transform->scale_y = MathOperations::lerp(p.startScaleY, p.endScaleY, k);
}

// Counts the life down; true when the particle has been handed to the removal queue.
bool expired(ParticleEmitterSystem::ParticleNode& node, double step) {
    Particle& p = *node.particle;
    p.timer -= step;
    if (p.timer > 0) return false;
    // The high value keeps an already queued particle from being handed over again should it be
    // updated before it is removed.
    p.timer = 999;
    collect(node.entity);
    return true;
}

// Works out the position first, then takes an entity from the pool, fills it in and adds it to the
// engine last. Failures before the pool is asked have nothing to undo; later ones give the entity
// back.
void spawn(ParticleEmitterSystem::EmitterNode& node, bool whirl) {
    const auto& emitter = *node.particleEmitter;
    const auto& origin = *node.transform;
    const std::string preset = whirl ? "whirpool" : "default";
    const Options option(emitter.preset ? emitter.preset->options.get() : nullptr, preset);
    const double startX = option("startX"), startY = option("startY");

    Vec position{origin.x + startX, origin.y + startY};
    if (emitter.spawnFromShape) {
        const auto& drawable = node.spriteRenderer->drawable;
        if (!drawable) throw std::runtime_error("shape spawn from a sprite without drawable");
        const double w = drawable->rect.width, h = drawable->rect.height;
        const double ux = Random::next(), uy = Random::next();
        // The origin is the middle of the drawable, so half its size is taken off the random
        // point. For a 40 x 20 drawable without rotation or start offset, draws of 0.75 and 0.5
        // give (30 - 20, 10 - 10), a point 10 to the right of the origin.
        const Vec half = rotated({w / 2, h / 2}, origin.rotation);
        // The default preset turns its start offset with the sprite; the whirl keeps it upright.
        const Vec inside = whirl ? rotated({ux * w, uy * h}, origin.rotation)
                                 : rotated({startX + ux * w, startY + uy * h}, origin.rotation);
        // The default preset already has its start offset inside the rotated part, so it begins
        // from the bare origin; adding to position would count the offset twice.
        const Vec base = whirl ? position : Vec{origin.x, origin.y};
        position = {base.x + inside.x - half.x, base.y + inside.y - half.y};
    } else if (emitter.spawnRadius != 0) {
        // A spawnRadius of 50 and a spawnRadiusRNG of 20 with a draw of 0.5 put the particle 60
        // away, at a random angle about the offset origin. A spawnRadius of 0 skips the ring,
        // whatever spawnRadiusRNG says.
        const double radius = emitter.spawnRadius + Random::next() * emitter.spawnRadiusRNG;
        const Vec ring = rotated({0, radius}, 360 * Random::next() * MathOperations::deg2rad);
        position = {position.x + ring.x, position.y + ring.y};
    }

    if (!BrenApp::prefabManager || !BrenApp::engine)
        throw std::logic_error("no prefabs to take particles from");
    auto& prefabs = *BrenApp::prefabManager;
    const auto entity = prefabs.getFromPool(SpecialFXSystem::kParticlePrefab);
    if (!entity) throw std::runtime_error("no particle prefab");
    try {
        const auto transform = entity->get<Transform>();
        const auto sprite = entity->get<SpriteRenderer>();
        const auto animation = entity->get<Animation>();
        const auto particle = entity->get<Particle>();
        if (!transform || !sprite || !animation || !particle)
            throw std::runtime_error("particle prefab lacks a component");

        transform->x = position.x;
        transform->y = position.y;
        transform->scale_x = option("startScaleX");
        transform->scale_y = option("startScaleY");
        sprite->alpha = option("startOpacity");
        // An emitter without a layer puts its particles on layer 8.
        const int layer = emitter.layer ? emitter.layer->value() : 8;
        if (sprite->layer)
            sprite->layer->setValue(layer);
        else
            sprite->layer = std::make_shared<brenvale::objects::RenderLayer>(layer);
        brenvale::systems::AnimationSystem::playAnim(*animation, emitter.animLabel, emitter.animLoop,
                                                     emitter.animFramerate);

        Particle& p = *particle;
        p.updateMethod = whirl ? &ParticleEmitterSystem::updateParticle_whirpool
                               : &ParticleEmitterSystem::updateParticle_default;
        // Writes the raw option values, so it has to come before the adjustments below, which
        // scale or replace some of them.
        option.copyTo(p);
        p.timer = option("life");
        if (whirl) {
            // The copied start offset is replaced by the centre in world coordinates. A shape or
            // ring moves the particle itself but not this centre, so the particle starts away from
            // it and spirals in.
            p.startX = origin.x + startX;
            p.startY = origin.y + startY;
            // An option of 20 becomes a move of 2 toward the centre in each frame.
            p.centripetalForce *= 0.1;
        } else {
            // Both turns keep the speed and change only the heading; with both set, the random one
            // is applied on top of the emitter's rotation.
            if (emitter.bUseDirection) {
                const Vec v = rotated({p.velX, p.velY}, origin.rotation);
                p.velX = v.x;
                p.velY = v.y;
            }
            if (emitter.bRandomDirection) {
                const Vec v = rotated({p.velX, p.velY}, 360 * Random::next() * MathOperations::deg2rad);
                p.velX = v.x;
                p.velY = v.y;
            }
        }
        // Options count life in tenths of a second.
        p.life *= 0.1;
        p.timer *= 0.1;
        if (!whirl) {
            // The gravity option serves twice: copyTo has set it as the starting gravity, and here
            // it becomes the growth per second, replacing the copied jerk. A gravY of 100
            // therefore starts at 100 and reaches about 200 after one second.
            p.jerkX = option("gravX");
            p.jerkY = option("gravY");
        }
    } catch (...) {
        // The engine has not seen the entity yet, so returning it to the pool is the whole
        // clean-up. The rethrown exception reaches the emitter loop, which goes on with the next
        // emitter.
        prefabs.returnUnused(entity);
        throw;
    }
    BrenApp::engine->addEntity(entity);
}

}  // namespace

void ParticleEmitterSystem::initParticle_default(EmitterNode& emitter) {
    spawn(emitter, false);
}

void ParticleEmitterSystem::initParticle_whirpool(EmitterNode& emitter) {
    spawn(emitter, true);
}

void ParticleEmitterSystem::updateParticle_default(ParticleNode& node) {
    const double step = BrenApp::timeStep;
    if (expired(node, step)) return;
    Particle& p = *node.particle;
    Transform& t = *node.transform;
    // The order matters: gravity grows first, velocity takes the new gravity, and position takes
    // the new velocity. From rest, with gravity 100, no jerk and a step of 0.02, velocity becomes
    // 2 and the move is 0.04.
    p.gravX += p.jerkX * step;
    p.gravY += p.jerkY * step;
    p.velX += p.gravX * step;
    p.velY += p.gravY * step;
    t.x += p.velX * step;
    t.y += p.velY * step;
    animate(node, step);
}

void ParticleEmitterSystem::updateParticle_whirpool(ParticleNode& node) {
    const double step = BrenApp::timeStep;
    if (expired(node, step)) return;
    Particle& p = *node.particle;
    Transform& t = *node.transform;
    const double dx = p.startX - t.x, dy = p.startY - t.y;
    const double distance = std::hypot(dx, dy);
    // Besides ending the flight near the centre, this keeps the division by distance below away
    // from zero.
    if (distance < 1) {
        p.timer = -999;  // arrived: leaves on its next update
        return;
    }
    // Fixed moves per frame, not per second: the particle can overshoot the centre.
    t.x += dx / distance * p.centripetalForce;
    t.y += dy / distance * p.centripetalForce;
    // Turns the already shortened offset about the centre, leaving its length alone. The angle is
    // in degrees per frame, so a tangentVelocity of 3 makes a full circle in 120 frames.
    const Vec about = rotated({t.x - p.startX, t.y - p.startY}, p.tangentVelocity * MathOperations::deg2rad);
    t.x = p.startX + about.x;
    t.y = p.startY + about.y;
    animate(node, step);
}

}  // namespace game::systems::custom
