/*
 * Turns effect names into bursts of particles, a moment after they are asked for. addSFX looks the
 * name up and queues a request, a tween calls serve with its serial, and serve runs the effect,
 * which builds its particles through makeDefaultParticle. The queue, the serial counter and the
 * effects are static, so the system object serves chiefly to mark that one has been constructed
 * and to install the script hook.
 */
#include "game/systems/custom/SpecialFXSystem.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/ScriptHooks.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/utils/PrefabManager.h"
#include "game/components/Particle.h"
#include "game/systems/custom/ParticleEmitterSystem.h"

namespace game::systems::custom {

using brenvale::BrenApp;
using brenvale::components::Animation;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using components::Particle;

SpecialFXSystem* SpecialFXSystem::instance = nullptr;
const char SpecialFXSystem::placeholder_ = 0;
bool SpecialFXSystem::constructed_ = false;
std::vector<SpecialFXSystem::Request> SpecialFXSystem::requests_;
// Index of the front request; entries before it are done with and stay in the list until it is
// cleared.
std::size_t SpecialFXSystem::nextRequest_ = 0;
// Not reset when the list is cleared, so serials keep rising and a late call cannot match a newer
// request.
std::uint64_t SpecialFXSystem::lastSerial_ = 0;

SpecialFXSystem::SpecialFXSystem() {
    instance = this;
    constructed_ = true;
    brenvale::scripts::ScriptHooks::addSFX = &SpecialFXSystem::addSFX;
}

// An older system destroyed after a newer one was built must leave the newer one's pointer alone.
// The hook and constructed_ stay set, as addSFX needs no object.
SpecialFXSystem::~SpecialFXSystem() {
    if (instance == this) instance = nullptr;
}

namespace {

// The effect of a name, composed without a heap string: effect names are short.
SpecialFXSystem::Effect effectNamed(std::string_view group) {
    constexpr std::string_view prefix = SpecialFXSystem::kMethodPrefix;
    std::array<char, 64> name{};
    // The prefix takes 9 of the 64 characters, so names of up to 55 fit; a longer one counts as
    // unknown. No terminator is needed, since the view carries the length.
    if (prefix.size() + group.size() > name.size()) return nullptr;
    std::copy(prefix.begin(), prefix.end(), name.begin());
    std::copy(group.begin(), group.end(), name.begin() + prefix.size());
    const auto& table = SpecialFXSystem::methods();
    // The map's transparent comparator, std::less<>, lets it be searched with a view, without
    // building a std::string key.
    const auto found = table.find(std::string_view(name.data(), prefix.size() + group.size()));
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

void SpecialFXSystem::addSFX(const std::string& group, double x, double y) {
    if (group.empty() || group == "none") return;
    // Deferred, so that no effect spawns inside a contact callback or a walk over a node list.
    const std::uint64_t serial = ++lastSerial_;
    // Queued even when the name has no effect; serve then takes the request off the list and does
    // nothing more.
    requests_.push_back(Request{effectNamed(group), x, y, serial});
    BrenApp::tweens.delayedCall(&placeholder_, 0.00001, [serial] { serve(serial); });
}

// With serials 5, 6 and 7 waiting and the call for 5 stopped, serve(6) skips 5, runs 6 and leaves
// 7 in front. A serial that is no longer at the front returns without touching the rest.
void SpecialFXSystem::serve(std::uint64_t serial) {
    // Requests before this one whose calls were stopped are never served.
    while (nextRequest_ < requests_.size() && requests_[nextRequest_].serial < serial) ++nextRequest_;
    if (nextRequest_ == requests_.size() || requests_[nextRequest_].serial != serial) return;
    // Copied, and the list brought up to date, before the effect runs: clearing the list destroys
    // the entry, and an effect that called addSFX could make the vector move its storage.
    const Request request = requests_[nextRequest_++];
    if (nextRequest_ == requests_.size()) {
        requests_.clear();
        nextRequest_ = 0;
    }
    if (!constructed_ || !request.effect) return;
    try {
        request.effect(request.x, request.y);
    } catch (const std::exception&) {
        // An effect that cannot spawn is dropped; what it spawned before stays.
    }
}

// Built at the first call. A new effect needs an entry here, with the prefix in its key, because
// effectNamed adds that prefix and effectNames cuts it off.
const std::map<std::string, SpecialFXSystem::Effect, std::less<>>& SpecialFXSystem::methods() {
    static const std::map<std::string, Effect, std::less<>> table = {
        {"fxMethod_explosion", &fxMethod_explosion},
        {"fxMethod_killStone", &fxMethod_killStone},
        {"fxMethod_shotgunMuzzle", &fxMethod_shotgunMuzzle},
        {"fxMethod_uziMuzzle", &fxMethod_uziMuzzle},
        {"fxMethod_pistolMuzzle", &fxMethod_pistolMuzzle},
        {"fxMethod_cannonMuzzle", &fxMethod_cannonMuzzle},
        {"fxMethod_teleport", &fxMethod_teleport},
        {"fxMethod_smoking", &fxMethod_smoking},
        {"fxMethod_shotgunShell", &fxMethod_shotgunShell},
        {"fxMethod_pistolShell", &fxMethod_pistolShell},
        {"fxMethod_bfgShell", &fxMethod_bfgShell},
        {"fxMethod_pistolClip", &fxMethod_pistolClip},
        {"fxMethod_smgClip", &fxMethod_smgClip},
        {"fxMethod_heal", &fxMethod_heal},
        {"fxMethod_collectVeg", &fxMethod_collectVeg},
        {"fxMethod_crit", &fxMethod_crit},
        {"fxMethod_damageText", &fxMethod_damageText},
        {"fxMethod_freeze", &fxMethod_freeze},
        {"fxMethod_buy", &fxMethod_buy},
        {"fxMethod_wallCollapse", &fxMethod_wallCollapse},
    };
    return table;
}

std::vector<std::string> SpecialFXSystem::effectNames() {
    std::vector<std::string> names{"none"};
    const std::string prefix = kMethodPrefix;
    for (const auto& [method, effect] : methods()) names.push_back(method.substr(prefix.size()));
    // Sorted again although the map is in order, because "none" was put in front and belongs
    // between "killStone" and "pistolClip".
    std::sort(names.begin(), names.end());
    return names;
}

// Every check comes before the first write, and the entity enters the engine last, fully set up.
// Pooled entities may carry values from earlier use, so the fields the effects depend on are
// written anew.
SpecialFXSystem::EntityPtr SpecialFXSystem::makeDefaultParticle(double x, double y, double velX, double velY,
                                                                double gravX, double gravY, double scaleX,
                                                                double scaleY, double spin, double alpha,
                                                                int layer, const std::string& label,
                                                                bool loop, double frameTime, double life) {
    if (!BrenApp::prefabManager || !BrenApp::engine)
        throw std::logic_error("no prefabs to take particles from");
    auto& prefabs = *BrenApp::prefabManager;
    const EntityPtr entity = prefabs.getFromPool(kParticlePrefab);
    if (!entity) throw std::runtime_error("no particle prefab");
    const auto transform = entity->get<Transform>();
    const auto sprite = entity->get<SpriteRenderer>();
    const auto animation = entity->get<Animation>();
    const auto particle = entity->get<Particle>();
    if (!transform || !sprite || !animation || !particle) {
        // Handed back before throwing, so that the entity is not lost to the pool.
        prefabs.returnUnused(entity);
        throw std::runtime_error("particle prefab lacks a component");
    }

    transform->x = x;
    transform->y = y;
    transform->scale_x = scaleX;
    transform->scale_y = scaleY;
    sprite->alpha = alpha;
    if (sprite->layer)
        sprite->layer->setValue(layer);
    else
        sprite->layer = std::make_shared<brenvale::objects::RenderLayer>(layer);
    brenvale::systems::AnimationSystem::playAnim(*animation, label, loop, frameTime);

    particle->updateMethod = &ParticleEmitterSystem::updateParticle_default;
    // Equal start and end values mean no change over the life; an effect gets shrinking, fading or
    // slowing by editing the end values of the returned entity.
    particle->startScaleX = particle->endScaleX = scaleX;
    particle->startScaleY = particle->endScaleY = scaleY;
    particle->startOpacity = particle->endOpacity = alpha;
    particle->velX = velX;
    particle->velY = velY;
    // Jerk equal to gravity: a particle's pull doubles over its first second.
    particle->gravX = particle->jerkX = gravX;
    particle->gravY = particle->jerkY = gravY;
    // Despite the field names, these hold turning speeds, not angles.
    particle->startRotation = particle->endRotation = spin;
    // Tenths become seconds, so a life of 4 lasts 0.4; the timer starts out at the full life.
    particle->life = particle->timer = life * 0.1;

    BrenApp::engine->addEntity(entity);
    return entity;
}

}  // namespace game::systems::custom
