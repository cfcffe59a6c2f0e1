#include "brenvale/EngineRegistrations.h"

#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/ColliderCircle.h"
#include "brenvale/components/ColliderPolygon.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/InputHandler.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/RevoluteJoint.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/objects/CollisionGroup.h"
#include "brenvale/objects/CollisionsList.h"
#include "brenvale/objects/CullingMethod.h"
#include "brenvale/objects/FontData.h"
#include "brenvale/objects/PhysicsBodyType.h"
#include "brenvale/objects/PhysicsMaterial.h"
#include "brenvale/objects/PointsArray.h"
#include "brenvale/objects/RenderLayer.h"
#include "brenvale/objects/RenderMethod.h"
#include "brenvale/objects/Script.h"
#include "brenvale/scripts/ScriptHooks.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/systems/CollisionSystem.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/systems/ViewportSystem.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/views/valueEditors/BooleanValueEditor.h"
#include "brenvale/views/valueEditors/CollisionGroupValueEditor.h"
#include "brenvale/views/valueEditors/CollisionsListValueEditor.h"
#include "brenvale/views/valueEditors/IntValueEditor.h"
#include "brenvale/views/valueEditors/NumberValueEditor.h"
#include "brenvale/views/valueEditors/PhysicsBodyTypeValueEditor.h"
#include "brenvale/views/valueEditors/PhysicsMaterialValueEditor.h"
#include "brenvale/views/valueEditors/PointsArrayValueEditor.h"
#include "brenvale/views/valueEditors/ScriptValueEditor.h"
#include "brenvale/views/valueEditors/StringValueEditor.h"
#include "platform/reflect/ClassTable.h"

namespace brenvale {

using platform::reflect::ClassTable;
using utils::DataOperations;
namespace ve = views::valueEditors;

namespace {

template <class System>
DataOperations::SystemFactory systemOf() {
    return [] { return std::make_shared<System>(); };
}

}  // namespace

void registerEngineClasses() {
    static bool done = false;
    if (done) return;
    done = true;

    for (const auto* cls : {
             &components::Transform::staticClass(), &components::EditorProperties::staticClass(),
             &components::Prefab::staticClass(), &components::Behaviour::staticClass(),
             &components::SpriteRenderer::staticClass(), &components::Viewport::staticClass(),
             &components::Animation::staticClass(), &components::InputHandler::staticClass(),
             &objects::Script::staticClass(), &objects::RenderLayer::staticClass(),
             &objects::RenderMethod::staticClass(), &objects::CullingMethod::staticClass(),
             &objects::AnimControllerState::staticClass(),
             &objects::FontData::staticClass(), &components::RigidBody::staticClass(),
             &components::Collisions::staticClass(), &components::ColliderBox::staticClass(),
             &components::ColliderCircle::staticClass(), &components::ColliderPolygon::staticClass(),
             &components::RevoluteJoint::staticClass(), &objects::PhysicsBodyType::staticClass(),
             &objects::CollisionGroup::staticClass(), &objects::CollisionsList::staticClass(),
             &objects::PointsArray::staticClass(), &objects::PhysicsMaterial::staticClass()})
        ClassTable::add(*cls);

    DataOperations::excludeComponent(components::InputHandler::staticClass());

    DataOperations::addVariableEditor("Boolean", ve::codecOf<ve::BooleanValueEditor>());
    DataOperations::addVariableEditor("Number", ve::codecOf<ve::NumberValueEditor>());
    DataOperations::addVariableEditor("String", ve::codecOf<ve::StringValueEditor>());
    DataOperations::addVariableEditor("int", ve::codecOf<ve::IntValueEditor>());
    DataOperations::addVariableEditor("brenvale.objects::PhysicsMaterial", ve::codecOf<ve::PhysicsMaterialValueEditor>());
    DataOperations::addVariableEditor("brenvale.objects::CollisionGroup", ve::codecOf<ve::CollisionGroupValueEditor>());
    DataOperations::addVariableEditor("brenvale.objects::CollisionsList", ve::codecOf<ve::CollisionsListValueEditor>());
    DataOperations::addVariableEditor("brenvale.objects::PhysicsBodyType",
                                      ve::codecOf<ve::PhysicsBodyTypeValueEditor>());
    DataOperations::addVariableEditor("brenvale.objects::PointsArray", ve::codecOf<ve::PointsArrayValueEditor>());
    DataOperations::addVariableEditor("brenvale.objects::Script", ve::codecOf<ve::ScriptValueEditor>());

    DataOperations::addComponent("brenvale.components::Animation", components::Animation::staticClass(),
                                 systemOf<systems::AnimationSystem>());
    DataOperations::addComponent("brenvale.components::Behaviour", components::Behaviour::staticClass(),
                                 systemOf<systems::BehaviourSystem>());
    DataOperations::addComponent("brenvale.components::RevoluteJoint", components::RevoluteJoint::staticClass());
    DataOperations::addComponent("brenvale.components::Collisions", components::Collisions::staticClass(),
                                 systemOf<systems::CollisionSystem>());
    DataOperations::addComponent("brenvale.components::Viewport", components::Viewport::staticClass(),
                                 systemOf<systems::ViewportSystem>());
    DataOperations::addComponent("brenvale.components::ColliderBox", components::ColliderBox::staticClass());
    DataOperations::addComponent("brenvale.components::ColliderCircle", components::ColliderCircle::staticClass());
    DataOperations::addComponent("brenvale.components::ColliderPolygon", components::ColliderPolygon::staticClass());
    DataOperations::addComponent("brenvale.components::RigidBody", components::RigidBody::staticClass());

    // The script base's helpers reach the engine's services through these.
    scripts::ScriptHooks::playAnim = &systems::AnimationSystem::playAnim;
    scripts::ScriptHooks::playSound = &systems::SoundSystem::playSound;
}

}  // namespace brenvale
