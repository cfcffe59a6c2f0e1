// The scene writer of DataOperations. It writes what it sees and changes nothing.
#include <pugixml.hpp>

#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/ComponentFields.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/XMLOperations.h"
#include "platform/ecs/Engine.h"
#include "platform/physics/Types.h"

namespace brenvale::utils {

using components::Behaviour;
using components::Prefab;
using components::Transform;
using platform::ecs::Entity;
using platform::reflect::FieldInfo;
namespace fields = ComponentFields;

namespace {

std::string openElement(const Object& component) {
    return "<component cclass=\"" + XMLOperations::escapeAttribute(component.classInfo().name()) + "\"";
}

// The script object whose fields a Behaviour writes: its own, or a default one of its key
// made only for the write. nullptr for "none" and for a key the registry lacks, which then
// writes only `script`.
std::shared_ptr<Object> scriptToWrite(const Behaviour& behaviour) {
    if (behaviour.scriptKey() == "none") return nullptr;
    if (behaviour.script_class()) return behaviour.script_class();
    return fields::tryCreateScript(behaviour.scriptKey());
}

void writeFields(std::string& out, const Object& object) {
    for (const FieldInfo& f : object.classInfo().fields())
        out += DataOperations::serializeType(f.name, f.typeKey, f.get(object));
}

void writeScriptFields(std::string& out, const Object& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    if (!behaviour) return;
    if (const auto script = scriptToWrite(*behaviour)) writeFields(out, *script);
}

// A body entity's Transform holds the world position of the body's centre of mass, the
// document its origin: the written copy is moved back to the origin by the body's rotated
// offset from centre to origin. The editor keeps its entities at their origins already.
void bodyOriginCorrection(const Entity& entity, Transform& written) {
    const auto body = entity.get<components::RigidBody>();
    if (!body || !body->hasBody()) return;
    if (BrenApp::instance && BrenApp::instance->state() == "editor") return;
    const platform::physics::Vec2 offset = platform::physics::rotated(body->localCOM, written.rotation);
    written.x += offset.x;
    written.y += offset.y;
}

std::string transformToString(const Entity& entity, const Transform& transform) {
    Transform written = transform;
    bodyOriginCorrection(entity, written);
    return DataOperations::componentToString(written);
}

}  // namespace

std::string DataOperations::componentToString(const Object& component) {
    std::string out = openElement(component);
    writeFields(out, component);
    writeScriptFields(out, component);
    return out + "/>";
}

std::string DataOperations::componentDifferenceToString(const Object& component,
                                                        const Object& templateComponent) {
    std::string out = openElement(component);
    bool differs = false;
    const auto& templateClass = templateComponent.classInfo();
    for (const FieldInfo& f : component.classInfo().fields()) {
        const FieldInfo* t = templateClass.field(f.name);
        const Value value = f.get(component);
        if (t && compareType(f.typeKey, value, t->get(templateComponent))) continue;
        out += serializeType(f.name, f.typeKey, value);
        differs = true;
    }
    if (!differs) return {};
    writeScriptFields(out, component);
    return out + "/>";
}

std::string DataOperations::entityToString(const Entity& entity, const PrefabManager& prefabManager) {
    for (const auto& c : entity.components())
        if (isExcluded(c->classInfo())) return {};

    const auto prefab = entity.get<Prefab>();
    const auto templ = prefab ? prefabManager.templateOf(prefab->name) : nullptr;
    std::string out = "<entity>";
    if (templ) {
        const FieldInfo* name = Prefab::staticClass().field("name");
        out += openElement(*prefab) + serializeType("name", name->typeKey, name->get(*prefab)) + "/>";
    }
    for (const auto& c : entity.components()) {
        const auto* transform = dynamic_cast<const Transform*>(c.get());
        if (!templ) {
            out += transform ? transformToString(entity, *transform) : componentToString(*c);
            continue;
        }
        if (c == prefab) continue;
        const auto source = templ->get(c->classInfo());
        if (!source) continue;
        out += transform ? transformToString(entity, *transform) : componentDifferenceToString(*c, *source);
    }
    return out + "</entity>";
}

std::string DataOperations::engineToString(const platform::ecs::Engine& engine,
                                           const PrefabManager& prefabManager) {
    std::string out = "<level>";
    for (const auto& e : engine.entities()) out += entityToString(*e, prefabManager);
    return out + "</level>";
}

std::shared_ptr<pugi::xml_document> DataOperations::engineToXML(const platform::ecs::Engine& engine,
                                                                const PrefabManager& prefabManager) {
    auto doc = std::make_shared<pugi::xml_document>();
    XMLOperations::parse(engineToString(engine, prefabManager), *doc);
    return doc;
}

}  // namespace brenvale::utils
