// The twenty effects of the catalogue. Random draws are taken into locals one by one, in the
// order written, so that a seeded run repeats exactly.

#include <cmath>
#include <string>

#include "brenvale/utils/MathOperations.h"
#include "brenvale/utils/Random.h"
#include "game/components/Particle.h"
#include "game/systems/custom/SpecialFXSystem.h"

namespace game::systems::custom {

using brenvale::utils::MathOperations;
using brenvale::utils::Random;
using components::Particle;

namespace {

constexpr double kFast = 0.033;
constexpr double kSlow = 0.055;
constexpr double kSlower = 0.066;

// Each call advances the random sequence, so adding, dropping or reordering a draw changes what a
// seeded run produces from there on.
double u() {
    return Random::next();
}
double uniform(double a, double b) {
    return a + (b - a) * u();
}
// U[1.0, 1.5) seconds, in tenths of a second.
double tumbleLife() {
    return uniform(10, 15);
}

// The dereference relies on makeDefaultParticle, which throws rather than return an entity without
// a Particle.
Particle& particleOf(const SpecialFXSystem::EntityPtr& entity) {
    return *entity->get<Particle>();
}

// Overwrites the end values that makeDefaultParticle set equal to the start values. Since it
// writes scale, rotation and opacity together, a caller that wants one of them to stay constant
// must pass its start value again.
void endAt(const SpecialFXSystem::EntityPtr& entity, double scale, double rotation, double opacity) {
    Particle& p = particleOf(entity);
    p.endScaleX = p.endScaleY = scale;
    p.endRotation = rotation;
    p.endOpacity = opacity;
}

}  // namespace

// One draw r ties speed and size together. With reach 600, scaleBase 1.3, r = 0.2 and a second
// draw of 0.5, the speed is 200 + 50 + 480 = 730 and the scale goes from 1.2 to 0.8. Six numbers
// are drawn with spin, four without, so changing spin also shifts the draws that follow.
SpecialFXSystem::EntityPtr SpecialFXSystem::tossed(double x, double y, const std::string& label, double reach,
                                                   double gravity, double scaleBase, int layer, bool spin) {
    const double r = u();
    const double speed = 200 + 100 * u() + reach * (1 - r);
    // Between 45° and 135°; the negated sine below makes the start velocity point up, as y grows
    // downwards.
    const double angle = (45 + 90 * u()) * MathOperations::deg2rad;
    const double spinStart = spin ? uniform(10, 20) : 0;
    const double spinEnd = spin ? uniform(5, 10) : 0;
    const double life = tumbleLife();
    const double scale = scaleBase - r / 2;
    auto entity = makeDefaultParticle(x, y, -speed * std::cos(angle), -speed * std::sin(angle), 0, gravity,
                                      scale, scale, spinStart, 1, layer, label, true, kFast, life);
    endAt(entity, 1 - r, spinEnd, 0);
    return entity;
}

void SpecialFXSystem::fxMethod_explosion(double x, double y) {
    auto blast = makeDefaultParticle(x, y + 30, 0, 0, 0, 0, 1, 1, 0, 1, 4, "explosion", false, kFast, 4);
    particleOf(blast).endOpacity = 0.8;
    for (int i = 0; i < 4; ++i) {
        const double r = u();
        const double speed = 200 + 100 * u();
        // Fragments spread over the whole upper half circle, wider than the stones, which tossed
        // keeps within 45° of vertical.
        const double angle = 180 * u() * MathOperations::deg2rad;
        const double spinStart = uniform(10, 20);
        const double spinEnd = uniform(5, 10);
        const double life = tumbleLife();
        auto part = makeDefaultParticle(x, y, -speed * std::cos(angle), -speed * std::sin(angle), 0, 720,
                                        2 - r, 2 - r, spinStart, 1, 4, "explosion_part", true, kFast, life);
        // A fragment loses exactly 1 of scale over its life: r = 0.25 takes it from 1.75 to 0.75.
        endAt(part, 1 - r, spinEnd, 0);
        tossed(x, y, "stone1", 600, 900, 4, 4, true);
    }
}

// The cloud swells from 0.3 to 3 in 0.4 seconds while it fades. Its spin of 5 is repeated in endAt
// so that it turns evenly.
void SpecialFXSystem::fxMethod_killStone(double x, double y) {
    auto cloud = makeDefaultParticle(x, y, 0, 0, 0, 0, 0.3, 0.3, 5, 1, 4, "cloud3", false, kFast, 4);
    endAt(cloud, 3, 5, 0);
    for (int i = 0; i < 4; ++i) tossed(x, y, "stone1", 600, 900, 1.3, 4, true);
}

void SpecialFXSystem::fxMethod_shotgunMuzzle(double x, double y) {
    makeDefaultParticle(x, y, 50, 0, 0, 0, 1, 1, 0, 1, 8, "shotgun_muzzle", false, kSlow, 2);
}

void SpecialFXSystem::fxMethod_uziMuzzle(double x, double y) {
    // The cast truncates, so a draw below 1 gives a suffix of 0, 1 or 2: 0.9 makes 2.7 and picks
    // 2.
    const std::string label = "uzi_muzzle" + std::to_string(static_cast<int>(3 * u()));
    makeDefaultParticle(x, y, 0, 0, 0, 0, 1, 1, 0, 1, 8, label, false, kSlow, 1);
}

void SpecialFXSystem::fxMethod_pistolMuzzle(double x, double y) {
    const std::string label = "pistol_muzzle" + std::to_string(static_cast<int>(2 * u()));
    makeDefaultParticle(x, y, 0, 0, 0, 0, 1, 1, 0, 1, 8, label, false, kSlow, 1);
}

void SpecialFXSystem::fxMethod_cannonMuzzle(double x, double y) {
    makeDefaultParticle(x, y, 150, 0, 0, 0, 1, 1, 0, 1, 8, "cannon_muzzle", false, kSlower, 6);
}

void SpecialFXSystem::fxMethod_teleport(double x, double y) {
    makeDefaultParticle(x, y, 0, 0, 0, 0, 1, 1, 0, 1, 4, "teleport", false, kSlower, 6);
}

// The smoke pieces start at 1 − r/2 and end at 1 − r, so r = 0.4 shrinks one from 0.8 to 0.6.
void SpecialFXSystem::fxMethod_smoking(double x, double y) {
    makeDefaultParticle(x, y, 0, 0, 0, 0, 1, 1, 0, 1, 4, "smoking", false, kSlower, 6);
    for (int i = 0; i < 4; ++i) tossed(x, y, "smoke", 600, 900, 1, 4, true);
}

// Scale stays at 1 for the whole second of life; spin and opacity are what run down to 0.
SpecialFXSystem::EntityPtr SpecialFXSystem::ejected(double x, double y, const std::string& label, double velX,
                                                    double velY, double spin) {
    auto entity = makeDefaultParticle(x, y, velX, velY, 0, 600, 1, 1, spin, 1, 8, label, false, kSlower, 10);
    endAt(entity, 1, 0, 0);
    return entity;
}

void SpecialFXSystem::fxMethod_shotgunShell(double x, double y) {
    shell(x, y, "shotgun_shell");
}
void SpecialFXSystem::fxMethod_pistolShell(double x, double y) {
    shell(x, y, "pistol_shell");
}
void SpecialFXSystem::fxMethod_bfgShell(double x, double y) {
    shell(x, y, "bfg_shell");
}
void SpecialFXSystem::fxMethod_pistolClip(double x, double y) {
    clip(x, y, "pistol_clip");
}
void SpecialFXSystem::fxMethod_smgClip(double x, double y) {
    clip(x, y, "smg_clip");
}

// The two velocities are drawn in separate statements because C++ leaves the order of argument
// evaluation open; the spin can be drawn inside the call, being the one draw there.
void SpecialFXSystem::shell(double x, double y, const std::string& label) {
    const double velX = 300 * u();
    const double velY = -300 - 300 * u();
    ejected(x, y, label, velX, velY, uniform(30, 60));
}

// Weaker than a shell: draws of 0.5 give 150 sideways, 75 upwards and a spin of 10, where a shell
// gets 150, 450 and 45.
void SpecialFXSystem::clip(double x, double y, const std::string& label) {
    const double velX = 300 * u();
    const double velY = -150 * u();
    ejected(x, y, label, velX, velY, uniform(5, 15));
}

// Start and end spin are both 5, so the ring turns evenly while it grows from 0.5 and fades.
SpecialFXSystem::EntityPtr SpecialFXSystem::flash(double x, double y, double endScale, double life) {
    auto ring = makeDefaultParticle(x, y, 0, 0, 0, 0, 0.5, 0.5, 5, 1, 4, "camera", false, kFast, life);
    endAt(ring, endScale, 5, 0);
    return ring;
}

void SpecialFXSystem::fxMethod_heal(double x, double y) {
    flash(x, y, 3, 3);
    for (int i = 0; i < 3; ++i) {
        const double px = x + 50 - 100 * u();
        const double py = y - 50 * u();
        const double velY = -50 - 50 * u();
        // Width and height are drawn apart, so the signs start out stretched differently, yet all
        // shrink to 0.2 on both axes.
        const double scaleX = uniform(1, 2);
        const double scaleY = uniform(1, 2);
        auto e = makeDefaultParticle(px, py, 0, velY, 0, 0, scaleX, scaleY, 0, 1, 4, "heal", true, kFast, 10);
        endAt(e, 0.2, 0, 0);
    }
}

void SpecialFXSystem::fxMethod_collectVeg(double x, double y) {
    for (int i = 0; i < 4; ++i) tossed(x, y, "cloud4", 600, 900, 1, 8, true);
    auto coin = makeDefaultParticle(x, y, 0, -200, 0, 0, 1, 1, 0, 1, 8, "coin", false, kFast, 3);
    // Set directly rather than through endAt, so that scale and spin keep their constant values.
    particleOf(coin).endOpacity = 0;
}

void SpecialFXSystem::fxMethod_crit(double x, double y) {
    auto label = makeDefaultParticle(x, y, 0, -50, 0, 0, 1, 1, 0, 1, 8, "crit", false, kFast, 6);
    particleOf(label).endOpacity = 0;
}

void SpecialFXSystem::fxMethod_damageText(double x, double y) {
    const std::string label = "damage_text" + std::to_string(static_cast<int>(5 * u()));
    makeDefaultParticle(x, y, 0, -100, 0, 0, 1, 1, 0, 1, 8, label, false, kFast, 4);
}

// Reach and gravity of 300 make the flakes slower and lighter than the usual toss: their speed
// stays below 600 instead of 900.
void SpecialFXSystem::fxMethod_freeze(double x, double y) {
    flash(x, y, 3, 3);
    for (int i = 0; i < 4; ++i) tossed(x, y, "snowflake", 300, 300, 1, 8, true);
}

// The coins do not spin, so each takes four draws instead of six.
void SpecialFXSystem::fxMethod_buy(double x, double y) {
    flash(x, y, 1, 8);
    for (int i = 0; i < 8; ++i) tossed(x, y, "coin", 600, 900, 1, 8, false);
}

void SpecialFXSystem::fxMethod_wallCollapse(double x, double) {
    // Eight fixed heights whatever y is given, 137.5 down to 400, closer together near the top.
    for (int i = 0; i < 8; ++i) {
        // The divisor runs from 8 down to 1 and so is never zero. 300.0 keeps the division in
        // floating point: i = 0 gives 137.5, where integers would give 137.
        const double levelY = 100 + 300.0 / (8 - i);
        const double scale = uniform(2, 4);
        const double spinEnd = uniform(5, 10);
        const double life = tumbleLife();
        auto puff =
            makeDefaultParticle(x, levelY, 10, 0, 0, 0, scale, scale, 0, 1, 4, "cloud3", true, kFast, life);
        // A puff grows by exactly 1 and, starting without spin, turns faster as it fades.
        endAt(puff, 1 + scale, spinEnd, 0);
        for (int j = 0; j < 4; ++j) tossed(x, levelY, "stone1", 600, 900, 1.3, 4, true);
    }
}

}  // namespace game::systems::custom
