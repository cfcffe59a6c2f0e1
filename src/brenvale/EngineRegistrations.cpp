#include "brenvale/EngineRegistrations.h"

#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/InputHandler.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/objects/CullingMethod.h"
#include "brenvale/objects/FontData.h"
#include "brenvale/objects/RenderLayer.h"
#include "brenvale/objects/RenderMethod.h"
#include "brenvale/objects/Script.h"
#include "brenvale/scripts/ScriptHooks.h"
#include "brenvale/systems/AnimationSystem.h"
#include "brenvale/systems/BehaviourSystem.h"
#include "brenvale/systems/SoundSystem.h"
#include "brenvale/systems/ViewportSystem.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/views/valueEditors/BooleanValueEditor.h"
#include "brenvale/views/valueEditors/IntValueEditor.h"
#include "brenvale/views/valueEditors/NumberValueEditor.h"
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
             &objects::FontData::staticClass()})
        ClassTable::add(*cls);

    DataOperations::excludeComponent(components::InputHandler::staticClass());

    DataOperations::addVariableEditor("Boolean", ve::codecOf<ve::BooleanValueEditor>());
    DataOperations::addVariableEditor("Number", ve::codecOf<ve::NumberValueEditor>());
    DataOperations::addVariableEditor("String", ve::codecOf<ve::StringValueEditor>());
    DataOperations::addVariableEditor("int", ve::codecOf<ve::IntValueEditor>());
    DataOperations::addVariableEditor("brenvale.objects::Script", ve::codecOf<ve::ScriptValueEditor>());

    DataOperations::addComponent("brenvale.components::Animation", components::Animation::staticClass(),
                                 systemOf<systems::AnimationSystem>());
    DataOperations::addComponent("brenvale.components::Behaviour", components::Behaviour::staticClass(),
                                 systemOf<systems::BehaviourSystem>());
    DataOperations::addComponent("brenvale.components::Viewport", components::Viewport::staticClass(),
                                 systemOf<systems::ViewportSystem>());

    // The script base's helpers reach the engine's services through these.
    scripts::ScriptHooks::playAnim = &systems::AnimationSystem::playAnim;
    scripts::ScriptHooks::playSound = &systems::SoundSystem::playSound;
}

}  // namespace brenvale
