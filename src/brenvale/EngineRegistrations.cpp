#include "brenvale/EngineRegistrations.h"

#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/Script.h"
#include "brenvale/systems/BehaviourSystem.h"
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

    for (const auto* cls : {&components::Transform::staticClass(), &components::EditorProperties::staticClass(),
                            &components::Prefab::staticClass(), &components::Behaviour::staticClass(),
                            &objects::Script::staticClass()})
        ClassTable::add(*cls);

    DataOperations::addVariableEditor("Boolean", ve::codecOf<ve::BooleanValueEditor>());
    DataOperations::addVariableEditor("Number", ve::codecOf<ve::NumberValueEditor>());
    DataOperations::addVariableEditor("String", ve::codecOf<ve::StringValueEditor>());
    DataOperations::addVariableEditor("int", ve::codecOf<ve::IntValueEditor>());
    DataOperations::addVariableEditor("brenvale.objects::Script", ve::codecOf<ve::ScriptValueEditor>());

    DataOperations::addComponent("brenvale.components::Behaviour", components::Behaviour::staticClass(),
                                 systemOf<systems::BehaviourSystem>());
}

}  // namespace brenvale
