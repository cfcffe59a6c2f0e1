/*
 * Enters the engine's own classes, value codecs and components in shared registries, once for the
 * program. The work runs in sequence: classes that need their own class table entry, exclusions,
 * codecs, components with the system some of them are tied to, and last the hooks through which
 * scripts reach the animation and sound systems. Classes are passed as the ClassInfo that
 * staticClass() returns, so the field lists written in the component sources reach the registries
 * here.
 */
#include "brenvale/EngineRegistrations.h"

#include "brenvale/components/Animation.h"
#include "brenvale/components/BasicFollower.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/ColliderCircle.h"
#include "brenvale/components/ColliderPolygon.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/components/EditorPanel.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/InputHandler.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/RevoluteJoint.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/TileMap.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/components/ViewportControls.h"
#include "brenvale/objects/AnimController.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/objects/CollisionGroup.h"
#include "brenvale/objects/CollisionsList.h"
#include "brenvale/objects/CullingMethod.h"
#include "brenvale/objects/DamageTypes.h"
#include "brenvale/objects/FontData.h"
#include "brenvale/objects/PhysicsBodyType.h"
#include "brenvale/objects/PhysicsMaterial.h"
#include "brenvale/objects/PointsArray.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/objects/RenderLayer.h"
#include "brenvale/objects/RenderMethod.h"
#include "brenvale/objects/Script.h"
#include "brenvale/objects/SoundData.h"
#include "brenvale/objects/TextAlign.h"
#include "brenvale/objects/TextHandler.h"
#include "brenvale/objects/TileMapData.h"
#include "brenvale/scripts/ScriptHooks.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/systems/BasicFollowerSystem.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/systems/CollisionSystem.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/systems/ViewportSystem.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/Registration.h"
#include "brenvale/views/valueEditors/AnimControllerStateValueEditor.h"
#include "brenvale/views/valueEditors/AnimControllerValueEditor.h"
#include "brenvale/views/valueEditors/BooleanValueEditor.h"
#include "brenvale/views/valueEditors/CollisionGroupValueEditor.h"
#include "brenvale/views/valueEditors/CollisionsListValueEditor.h"
#include "brenvale/views/valueEditors/CullingMethodValueEditor.h"
#include "brenvale/views/valueEditors/DamageTypesValueEditor.h"
#include "brenvale/views/valueEditors/FontDataValueEditor.h"
#include "brenvale/views/valueEditors/IntValueEditor.h"
#include "brenvale/views/valueEditors/NumberValueEditor.h"
#include "brenvale/views/valueEditors/PhysicsBodyTypeValueEditor.h"
#include "brenvale/views/valueEditors/PhysicsMaterialValueEditor.h"
#include "brenvale/views/valueEditors/PointsArrayValueEditor.h"
#include "brenvale/views/valueEditors/RenderDataValueEditor.h"
#include "brenvale/views/valueEditors/RenderLayerValueEditor.h"
#include "brenvale/views/valueEditors/RenderMethodValueEditor.h"
#include "brenvale/views/valueEditors/ScriptValueEditor.h"
#include "brenvale/views/valueEditors/SoundDataValueEditor.h"
#include "brenvale/views/valueEditors/StringValueEditor.h"
#include "brenvale/views/valueEditors/TextAlignValueEditor.h"
#include "brenvale/views/valueEditors/TextHandlerValueEditor.h"
#include "brenvale/views/valueEditors/TileMapDataValueEditor.h"
#include "platform/reflect/ClassTable.h"

namespace brenvale {

using platform::reflect::ClassInfo;
using platform::reflect::ClassTable;
using utils::addCodec;
using utils::DataOperations;
using utils::systemOf;
namespace c = components;
namespace o = objects;
namespace ve = views::valueEditors;

void registerEngineClasses() {
    // Keeps its value between calls, which makes the second call do nothing. It is a plain bool
    // read and written without a lock, so calls must not overlap on two threads.
    static bool done = false;
    if (done) return;
    // Set before the work starts: a call that comes in while the registrations below are running
    // returns at once and adds nothing twice. The flag therefore says that registration has begun,
    // not that it has finished.
    done = true;

    // The classes a document can name that are neither registered components nor scripts, which
    // addComponent and addScript enter in the class table themselves.
    for (const ClassInfo* cls : {&c::Transform::staticClass(),       &c::EditorProperties::staticClass(),
                                 &c::Prefab::staticClass(),          &c::SpriteRenderer::staticClass(),
                                 &c::InputHandler::staticClass(),    &o::Script::staticClass(),
                                 &o::RenderData::staticClass(),      &o::RenderLayer::staticClass(),
                                 &o::AnimController::staticClass(),  &o::AnimControllerState::staticClass(),
                                 &o::PhysicsMaterial::staticClass(), &o::CollisionGroup::staticClass(),
                                 &o::CollisionsList::staticClass(),  &o::DamageTypes::staticClass(),
                                 &o::SoundData::staticClass(),       &o::RenderMethod::staticClass(),
                                 &o::CullingMethod::staticClass(),   &o::PhysicsBodyType::staticClass(),
                                 &o::PointsArray::staticClass(),     &o::FontData::staticClass(),
                                 &o::TextHandler::staticClass(),     &o::TextAlign::staticClass(),
                                 &o::TileMapData::staticClass(),     &c::EditorPanel::staticClass(),
                                 &c::ViewportControls::staticClass()})
        ClassTable::add(*cls);

    // These three are also in the list above: a class can be in the class table and still be
    // excluded as a component. None of them is passed to addComponent further down.
    DataOperations::excludeComponent(c::InputHandler::staticClass());
    DataOperations::excludeComponent(c::EditorPanel::staticClass());
    DataOperations::excludeComponent(c::ViewportControls::staticClass());

    // The four keys without a namespace stand for plain values. Component fields need such types:
    // ColliderBox, for one, has a bool, doubles and a string beside its material.
    addCodec<ve::BooleanValueEditor>("Boolean");
    addCodec<ve::NumberValueEditor>("Number");
    addCodec<ve::StringValueEditor>("String");
    addCodec<ve::IntValueEditor>("int");
    // From here on the key is the qualified name of an object class, with a dot after brenvale and
    // a double colon before the class. It is a plain string that the compiler cannot check against
    // the editor type beside it, so a misspelt key still builds. Every object class in the list
    // above has its codec here.
    addCodec<ve::RenderDataValueEditor>("brenvale.objects::RenderData");
    addCodec<ve::RenderLayerValueEditor>("brenvale.objects::RenderLayer");
    // Animation's two object fields, animator and animatorState, are of this type and the next.
    addCodec<ve::AnimControllerValueEditor>("brenvale.objects::AnimController");
    addCodec<ve::AnimControllerStateValueEditor>("brenvale.objects::AnimControllerState");
    // The type of the material field in the box, circle and polygon colliders.
    addCodec<ve::PhysicsMaterialValueEditor>("brenvale.objects::PhysicsMaterial");
    addCodec<ve::CollisionGroupValueEditor>("brenvale.objects::CollisionGroup");
    addCodec<ve::CollisionsListValueEditor>("brenvale.objects::CollisionsList");
    addCodec<ve::DamageTypesValueEditor>("brenvale.objects::DamageTypes");
    addCodec<ve::SoundDataValueEditor>("brenvale.objects::SoundData");
    addCodec<ve::RenderMethodValueEditor>("brenvale.objects::RenderMethod");
    addCodec<ve::CullingMethodValueEditor>("brenvale.objects::CullingMethod");
    addCodec<ve::PhysicsBodyTypeValueEditor>("brenvale.objects::PhysicsBodyType");
    // A ColliderPolygon keeps its outline in a field of this type.
    addCodec<ve::PointsArrayValueEditor>("brenvale.objects::PointsArray");
    // Behaviour's one registered field is of this type; the running script object it also holds is
    // not a field and gets no codec here.
    addCodec<ve::ScriptValueEditor>("brenvale.objects::Script");
    addCodec<ve::TileMapDataValueEditor>("brenvale.objects::TileMapData");
    addCodec<ve::FontDataValueEditor>("brenvale.objects::FontData");
    addCodec<ve::TextAlignValueEditor>("brenvale.objects::TextAlign");
    addCodec<ve::TextHandlerValueEditor>("brenvale.objects::TextHandler");

    // The name repeats the one given to ClassBuilder in the component's own source, so a rename
    // has to be made in both places. The third argument ties the component to the system that
    // works on it.
    DataOperations::addComponent("brenvale.components::Animation", c::Animation::staticClass(),
                                 systemOf<systems::AnimationSystem>());
    DataOperations::addComponent("brenvale.components::Behaviour", c::Behaviour::staticClass(),
                                 systemOf<systems::BehaviourSystem>());
    // No system is named for this component, nor for the colliders, RigidBody, TileMap and
    // DynamicText below.
    DataOperations::addComponent("brenvale.components::RevoluteJoint", c::RevoluteJoint::staticClass());
    DataOperations::addComponent("brenvale.components::Collisions", c::Collisions::staticClass(),
                                 systemOf<systems::CollisionSystem>());
    DataOperations::addComponent("brenvale.components::Viewport", c::Viewport::staticClass(),
                                 systemOf<systems::ViewportSystem>());
    // The follower depends on its system: the link pass there sets the run-time entity pointer,
    // which is not among the registered fields.
    DataOperations::addComponent("brenvale.components::BasicFollower", c::BasicFollower::staticClass(),
                                 systemOf<systems::BasicFollowerSystem>());
    // The colliders share several fields but no collider base class, so each one is registered by
    // itself.
    DataOperations::addComponent("brenvale.components::ColliderBox", c::ColliderBox::staticClass());
    DataOperations::addComponent("brenvale.components::ColliderCircle", c::ColliderCircle::staticClass());
    DataOperations::addComponent("brenvale.components::ColliderPolygon", c::ColliderPolygon::staticClass());
    DataOperations::addComponent("brenvale.components::RigidBody", c::RigidBody::staticClass());
    DataOperations::addComponent("brenvale.components::TileMap", c::TileMap::staticClass());
    DataOperations::addComponent("brenvale.components::DynamicText", c::DynamicText::staticClass());

    // The script base's helpers reach the engine's services through these.
    scripts::ScriptHooks::playAnim = &systems::AnimationSystem::playAnim;
    // Both hooks are plain assignments: a script that calls one before this function has run does
    // not reach these systems.
    scripts::ScriptHooks::playSound = &systems::SoundSystem::playSound;
}

}  // namespace brenvale
