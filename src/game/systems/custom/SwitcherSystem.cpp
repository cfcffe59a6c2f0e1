/*
 * Turns a press on a switcher into commands for the components of its targets. The press picks the
 * target entities, then looks up each component type named in the switch data, finds that
 * component's switch signal through a table keyed by class, and dispatches the paired command on
 * it. What a command means is left to the listeners on that signal. Handlers can change entities
 * or the switcher in the middle of a press, so targets, data, sound and effect are all gathered
 * before the first dispatch.
 */
#include "game/systems/custom/SwitcherSystem.h"

#include <string>
#include <unordered_map>

#include "brenvale/components/Animation.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/utils/DataOperations.h"
#include "game/components/CollectableReceiver.h"
#include "game/components/DamageInflictor.h"
#include "game/components/DamageReceiver.h"
#include "game/components/Exploder.h"
#include "game/components/Fan.h"
#include "game/components/Health.h"
#include "game/components/ImpulseGainer.h"
#include "game/components/ImpulseGiver.h"
#include "game/components/KillOnTimer.h"
#include "game/components/Magnet.h"
#include "game/components/ParticleEmitter.h"
#include "game/components/PathFollower.h"
#include "game/components/PrefabSwitcher.h"
#include "game/components/Spring.h"
#include "game/components/Teleporter.h"
#include "game/systems/custom/CombatServices.h"

namespace game::systems::custom {

using brenvale::components::SwitchSignal;
using brenvale::utils::DataOperations;
using platform::reflect::ClassInfo;
using platform::reflect::Object;

namespace {

// The cast is unchecked and holds only because each table row pairs a class with the accessor for
// that same class.
template <class C>
SwitchSignal* signalOf(Object& component) {
    return &static_cast<C&>(component).switchSignal;
}

// Every component class that answers switch commands.
SwitchSignal* switchSignalOf(Object& component) {
    using Access = SwitchSignal* (*)(Object&);
    namespace c = components;
    namespace e = brenvale::components;
    static const std::unordered_map<const ClassInfo*, Access> table = {
        {&e::Collisions::staticClass(), &signalOf<e::Collisions>},
        {&e::Animation::staticClass(), &signalOf<e::Animation>},
        {&c::Health::staticClass(), &signalOf<c::Health>},
        {&c::Exploder::staticClass(), &signalOf<c::Exploder>},
        {&c::DamageReceiver::staticClass(), &signalOf<c::DamageReceiver>},
        {&c::DamageInflictor::staticClass(), &signalOf<c::DamageInflictor>},
        {&c::KillOnTimer::staticClass(), &signalOf<c::KillOnTimer>},
        {&c::CollectableReceiver::staticClass(), &signalOf<c::CollectableReceiver>},
        {&c::ParticleEmitter::staticClass(), &signalOf<c::ParticleEmitter>},
        {&c::Spring::staticClass(), &signalOf<c::Spring>},
        {&c::Fan::staticClass(), &signalOf<c::Fan>},
        {&c::ImpulseGiver::staticClass(), &signalOf<c::ImpulseGiver>},
        {&c::ImpulseGainer::staticClass(), &signalOf<c::ImpulseGainer>},
        {&c::Magnet::staticClass(), &signalOf<c::Magnet>},
        {&c::Teleporter::staticClass(), &signalOf<c::Teleporter>},
        {&c::PrefabSwitcher::staticClass(), &signalOf<c::PrefabSwitcher>},
        {&c::PathFollower::staticClass(), &signalOf<c::PathFollower>},
    };
    // The lookup matches the exact class, so a class without a row of its own gives null, even if
    // it derives from a listed one. A new component that answers commands needs a row here.
    const auto found = table.find(&component.classInfo());
    return found == table.end() ? nullptr : found->second(component);
}

}  // namespace

SwitcherSystem::~SwitcherSystem() {
    detach();
}

void SwitcherSystem::addToEngine(platform::ecs::Engine& engine) {
    // Fetched before the base class hangs the press handlers, so that a press finds the list in
    // place.
    editorNodes = engine.getNodeList<brenvale::node::EditorPropertiesNode>();
    SubscribingSystem::addToEngine(engine);
}

void SwitcherSystem::removeFromEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::removeFromEngine(engine);
    // Other systems read the same list: it is left to the engine.
    editorNodes = nullptr;
}

void SwitcherSystem::nodeAdded(const NodePtr& node) {
    node->clickable->downSignal.add(this, &SwitcherSystem::press);
}

void SwitcherSystem::nodeRemoved(const NodePtr& node) {
    node->clickable->downSignal.remove(this, &SwitcherSystem::press);
}

void SwitcherSystem::press(const EntityPtr& entity) {
    const auto switcher = entity ? entity->get<components::Switcher>() : nullptr;
    if (!switcher) return;
    // The targets are chosen before any command runs: an answer may add or remove entities.
    std::vector<EntityPtr> targets = std::move(targets_);
    // The member vector is moved out to reuse its storage. A press set off by one of the
    // dispatches below then works on a vector of its own and does not disturb the one being
    // iterated.
    targets.clear();
    // A self switcher ignores its id. Otherwise each entity whose editor id matches becomes a
    // target, which may be none or several.
    if (switcher->bSelfSwitcher) {
        targets.push_back(entity);
    } else if (editorNodes) {
        for (const auto& node : *editorNodes)
            if (node->editorProperties->id == switcher->id) targets.push_back(node->entity);
    }
    // Held apart from the switcher, whose fields an answer may reset.
    const std::shared_ptr<const objects::SwitchData> data = switcher->switchData;
    const std::string sound = CombatServices::keyOf(switcher->soundData);
    const std::string effect = CombatServices::nameOf(switcher->specialFX);
    for (const EntityPtr& target : targets) {
        // Entry i of types goes with entry i of switchTypes. Null data sends no commands, but the
        // sound and the effect still follow.
        for (std::size_t i = 0; data && i < data->count(); ++i) {
            const auto* const entry =
                DataOperations::getItemInLDS(DataOperations::componentsLDS(), data->types[i]);
            // An unknown type name skips this entry only, as does a target without the component
            // or a class without a switch signal.
            if (!entry) continue;
            const auto component = target->get(*entry->data);
            if (SwitchSignal* const signal = component ? switchSignalOf(*component) : nullptr)
                signal->dispatch(target, data->switchTypes[i]);
        }
        // Played once per target, not once per press: two entries and three targets make up to six
        // dispatches but three sounds.
        CombatServices::sound(target, sound);
        CombatServices::effectAt(effect, target);
    }
    // Cleared before it goes back, so the member keeps the storage but holds no entity alive
    // between presses.
    targets.clear();
    targets_ = std::move(targets);
}

}  // namespace game::systems::custom
