/*
 * Lists thirty-nine systems in a fixed table, each row pairing a function that makes the system
 * with the system's type, a priority and a flag. Setting up the table makes no system; one comes
 * into being when a row's function is called. Most rows use the make template, while input,
 * joints, bodies and viewport have functions of their own because their constructors take parts of
 * BrenApp. Callers reach the table through stateSystems. Rows are not sorted by priority: row 3
 * has the render priority and row 6 the update priority. The flag is true in rows 1 to 5 and false
 * in the others.
 */
#include "game/StateSystems.h"

#include "brenvale/BrenApp.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/systems/BasicFollowerSystem.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/systems/CollisionSystem.h"
#include "brenvale/systems/DynamicTextSystem.h"
#include "brenvale/systems/InputSystem.h"
#include "brenvale/systems/RevoluteJointSystem.h"
#include "brenvale/systems/RigidBodySystem.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/systems/SystemPriorities.h"
#include "brenvale/systems/ViewportSystem.h"
#include "game/systems/RopeSystem.h"
#include "game/systems/custom/CollectableReceiverSystem.h"
#include "game/systems/custom/CollisionSoundSystem.h"
#include "game/systems/custom/ConstantMoverSystem.h"
#include "game/systems/custom/DamageInflictorSystem.h"
#include "game/systems/custom/DamageReceiverSystem.h"
#include "game/systems/custom/ExploderSystem.h"
#include "game/systems/custom/FanSystem.h"
#include "game/systems/custom/HealthSystem.h"
#include "game/systems/custom/ImpulseGainerSystem.h"
#include "game/systems/custom/ImpulseGiverSystem.h"
#include "game/systems/custom/KillOnClickSystem.h"
#include "game/systems/custom/KillOnTimerSystem.h"
#include "game/systems/custom/MagnetSystem.h"
#include "game/systems/custom/ParticleEmitterSystem.h"
#include "game/systems/custom/PathFollowerSystem.h"
#include "game/systems/custom/PrefabSwitcherSystem.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "game/systems/custom/SpringHeadSystem.h"
#include "game/systems/custom/SpringSystem.h"
#include "game/systems/custom/SwitcherSystem.h"
#include "game/systems/custom/TeleporterSystem.h"
#include "game/systems/custom/fingerDestroyerSystem.h"
#include "game/systems/gui/ButtonSystem.h"
#include "game/systems/gui/IconBarSystem.h"
#include "game/systems/gui/ParentSystem.h"
#include "game/systems/ui/ClickableSystem.h"
#include "game/systems/ui/SimpleBarSystem.h"

namespace game {

namespace {

using brenvale::BrenApp;
using P = brenvale::systems::SystemPriorities;
using SystemPtr = std::shared_ptr<platform::ecs::System>;
namespace bs = brenvale::systems;
namespace gs = systems;

// Gives a system with a default constructor the same signature as the four functions below, so
// that both kinds fit the first column of the table. S must derive from platform::ecs::System for
// the returned pointer to convert. The conversion hides the concrete type from the signature,
// which is why a row states it again with typeid. Nothing checks that the two agree, so a new row
// must name the same class in both places. Each call makes a new object and keeps no copy of the
// pointer, so the caller decides how long the system lives.
template <class S>
SystemPtr make() {
    return std::make_shared<S>();
}
// Written out because InputSystem needs constructor arguments, which make cannot pass. The
// container and config are read from BrenApp when this function is called, not when the table is
// set up, so both must be in place by the first call; a later call uses whatever BrenApp holds
// then.
SystemPtr input() {
    return std::make_shared<bs::InputSystem>(BrenApp::container, BrenApp::config);
}
// Takes the engine in place of the container. This and bodies read the same BrenApp::engine, so
// joints and bodies work on one engine provided it is not replaced between the two calls.
SystemPtr joints() {
    return std::make_shared<bs::RevoluteJointSystem>(BrenApp::config, BrenApp::engine);
}
// Has the same needs as joints: config and engine must be set before the call. Its row directly
// follows that of joints, with the same priority.
SystemPtr bodies() {
    return std::make_shared<bs::RigidBodySystem>(BrenApp::config, BrenApp::engine);
}
// Takes the same two arguments as input. Its row has the render priority, as the sprite renderer's
// does, but comes much later in the table, at 25 against 3.
SystemPtr viewport() {
    return std::make_shared<bs::ViewportSystem>(BrenApp::container, BrenApp::config);
}

// Numbered as the game's state table counts its rows.
const SystemRow kRows[] = {
    {input, typeid(bs::InputSystem), P::preUpdate, true},                                              // 1
    {make<bs::AnimationSystem>, typeid(bs::AnimationSystem), P::animate, true},                        // 2
    {make<bs::SpriteRendererSystem>, typeid(bs::SpriteRendererSystem), P::render, true},               // 3
    {make<bs::SoundSystem>, typeid(bs::SoundSystem), P::updateEnd, true},                              // 4
    {make<bs::DynamicTextSystem>, typeid(bs::DynamicTextSystem), P::animate, true},                    // 5
    {make<gs::gui::ButtonSystem>, typeid(gs::gui::ButtonSystem), P::update, false},                    // 6
    {make<gs::ui::ClickableSystem>, typeid(gs::ui::ClickableSystem), P::update, false},                // 7
    {make<gs::ui::SimpleBarSystem>, typeid(gs::ui::SimpleBarSystem), P::update, false},                // 8
    {make<gs::gui::ParentSystem>, typeid(gs::gui::ParentSystem), P::move, false},                      // 9
    {make<bs::BehaviourSystem>, typeid(bs::BehaviourSystem), P::move, false},                          // 10
    {joints, typeid(bs::RevoluteJointSystem), P::move, false},                                         // 11
    {bodies, typeid(bs::RigidBodySystem), P::move, false},                                             // 12
    {make<gs::custom::FanSystem>, typeid(gs::custom::FanSystem), P::move, false},                      // 13
    {make<gs::custom::ImpulseGiverSystem>, typeid(gs::custom::ImpulseGiverSystem), P::move, false},    // 14
    {make<gs::custom::MagnetSystem>, typeid(gs::custom::MagnetSystem), P::move, false},                // 15
    {make<gs::custom::TeleporterSystem>, typeid(gs::custom::TeleporterSystem), P::move, false},        // 16
    {make<gs::custom::SpringSystem>, typeid(gs::custom::SpringSystem), P::move, false},                // 17
    {make<gs::custom::SpringHeadSystem>, typeid(gs::custom::SpringHeadSystem), P::move, false},        // 18
    {make<gs::custom::ImpulseGainerSystem>, typeid(gs::custom::ImpulseGainerSystem), P::move, false},  // 19
    {make<gs::custom::ExploderSystem>, typeid(gs::custom::ExploderSystem), P::move, false},            // 20
    {make<gs::custom::PathFollowerSystem>, typeid(gs::custom::PathFollowerSystem), P::move, false},    // 21
    {make<gs::custom::ConstantMoverSystem>, typeid(gs::custom::ConstantMoverSystem), P::move, false},  // 22
    {make<bs::BasicFollowerSystem>, typeid(bs::BasicFollowerSystem), P::move, false},                  // 23
    {make<gs::gui::IconBarSystem>, typeid(gs::gui::IconBarSystem), P::animate, false},                 // 24
    {viewport, typeid(bs::ViewportSystem), P::render, false},                                          // 25
    {make<bs::CollisionSystem>, typeid(bs::CollisionSystem), P::resolveCollisions, false},             // 26
    {make<gs::custom::CollisionSoundSystem>, typeid(gs::custom::CollisionSoundSystem), P::resolveCollisions,
     false},  // 27
    {make<gs::custom::fingerDestroyerSystem>, typeid(gs::custom::fingerDestroyerSystem), P::resolveCollisions,
     false},                                                                                            // 28
    {make<gs::custom::KillOnTimerSystem>, typeid(gs::custom::KillOnTimerSystem), P::updateEnd, false},  // 29
    {make<gs::custom::CollectableReceiverSystem>, typeid(gs::custom::CollectableReceiverSystem), P::updateEnd,
     false},  // 30
    {make<gs::custom::DamageInflictorSystem>, typeid(gs::custom::DamageInflictorSystem), P::updateEnd,
     false},  // 31
    {make<gs::custom::DamageReceiverSystem>, typeid(gs::custom::DamageReceiverSystem), P::updateEnd,
     false},                                                                                        // 32
    {make<gs::custom::HealthSystem>, typeid(gs::custom::HealthSystem), P::updateEnd, false},        // 33
    {make<gs::RopeSystem>, typeid(gs::RopeSystem), P::updateEnd, false},                            // 34
    {make<gs::custom::SpecialFXSystem>, typeid(gs::custom::SpecialFXSystem), P::updateEnd, false},  // 35
    {make<gs::custom::ParticleEmitterSystem>, typeid(gs::custom::ParticleEmitterSystem), P::updateEnd,
     false},  // 36
    {make<gs::custom::PrefabSwitcherSystem>, typeid(gs::custom::PrefabSwitcherSystem), P::updateEnd,
     false},                                                                                            // 37
    {make<gs::custom::SwitcherSystem>, typeid(gs::custom::SwitcherSystem), P::updateEnd, false},        // 38
    {make<gs::custom::KillOnClickSystem>, typeid(gs::custom::KillOnClickSystem), P::updateEnd, false},  // 39
};

}  // namespace

// The span refers to the static table and copies nothing, so a caller may keep it for the rest of
// the program but cannot change a row through it. Its length comes from the array, so an added row
// needs no count changed here. Many rows share a priority, such as rows 9 to 23 with move, and for
// those the position in the table is the only order it gives; put a new row where it should stand
// among its equals, and renumber the row comments after it.
std::span<const SystemRow> stateSystems() {
    return kRows;
}

}  // namespace game
