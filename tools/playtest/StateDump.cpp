/*
 * Builds the JSON dump by appending to one string, reading the application through BrenApp's
 * static members and the rest from DumpInput. Entities are written component by component, with
 * each field passed through its document codec and an XML parse to get plain text. The save stores
 * are read from the saves file instead of from the running game. BrenApp's engine and config are
 * dereferenced unchecked, so both must exist before the dump is made.
 */
#include "playtest/StateDump.h"

#include <pugixml.hpp>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/store/LocalStore.h"
#include "playtest/Json.h"

namespace playtest {

using brenvale::BrenApp;
using brenvale::utils::DataOperations;
using platform::reflect::Object;

namespace {

// The text a field's codec writes for it, as it stands in a document's attribute.
std::string attributeText(const std::string& name, const std::string& typeKey,
                          const platform::reflect::Value& v) {
    // The codec's output is placed inside a throwaway element and parsed, so that XML escapes are
    // undone before JSON escaping is applied. A failed parse or a missing attribute gives an empty
    // string.
    const std::string element = "<c" + DataOperations::serializeType(name, typeKey, v) + "/>";
    pugi::xml_document doc;
    if (!doc.load_string(element.c_str())) return {};
    return doc.first_child().attribute(name.c_str()).value();
}

// Appends members to an object the caller has already opened, so out must not be empty.
void appendFields(std::string& out, const Object& object) {
    for (const auto& f : object.classInfo().fields()) {
        // The last character tells whether a member came before. This lets a script's fields
        // follow its Behaviour's in the same object, with a comma between them even when the
        // Behaviour has none of its own or the script adds nothing.
        if (out.back() != '{') out += ",";
        out += jsonString(f.name) + ":" + jsonString(attributeText(f.name, f.typeKey, f.get(object)));
    }
}

std::string entities() {
    std::string out = "[";
    for (const auto& entity : BrenApp::engine->entities()) {
        // Only the opening bracket is there before the first entity, so a size of 1 means no
        // comma.
        if (out.size() > 1) out += ",";
        const auto props = entity->get<brenvale::components::EditorProperties>();
        const auto prefab = entity->get<brenvale::components::Prefab>();
        // An entity lacking either component still gets both keys, with empty strings, so each
        // entry has the same shape.
        out += "{\"id\":" + jsonString(props ? props->id : "") +
               ",\"prefab\":" + jsonString(prefab ? prefab->name : "") + ",\"components\":{";
        bool first = true;
        for (const auto& component : entity->components()) {
            if (!first) out += ",";
            first = false;
            out += jsonString(component->classInfo().name()) + ":{";
            appendFields(out, *component);
            // A script's fields are saved with its Behaviour, and shown with it.
            if (const auto behaviour = std::dynamic_pointer_cast<brenvale::components::Behaviour>(component))
                if (const auto& script = behaviour->script_class()) appendFields(out, *script);
            out += "}";
        }
        out += "}}";
    }
    return out + "]";
}

std::string store(platform::store::LocalStore& local, const std::string& name) {
    // A store that can't be read as content becomes a bare null, distinct from one that is present
    // but has no entries.
    const auto content = local.read(name);
    return content ? jsonValue(platform::reflect::Value(content->entries)) : "null";
}

}  // namespace

std::string dumpState(const DumpInput& in) {
    auto& config = *BrenApp::config;
    std::string out = "{";
    out += "\"frame\":" + std::to_string(in.frame);
    // Unlike config, the instance may be null here; the state is then an empty string.
    out += ",\"state\":" + jsonString(BrenApp::instance ? BrenApp::instance->state() : "");
    out += ",\"curXMLfile\":" + jsonString(config.curXMLfile);
    out += ",\"loadedXMLfile\":" + jsonString(config.loadedXMLfile);
    out += ",\"entities\":" + entities();
    out += ",\"playerStats\":" +
           jsonValue(platform::reflect::Value(platform::reflect::cloneRecord(config.playerStats())));
    out += ",\"levelsStats\":" + jsonValue(platform::reflect::Value::newList(config.levelsStats()));
    platform::store::LocalStore local(in.savesFile);
    out += ",\"stores\":{\"ts\":" + store(local, "ts") + ",\"a3126\":" + store(local, "a3126") + "}";
    out += ",\"adRequests\":" + std::to_string(in.adRequests);
    out += ",\"sounds\":[";
    // The comma goes before each sound but the first, so an empty list gives [].
    for (size_t i = 0; i < in.sounds.size(); ++i)
        out += (i ? "," : "") + std::string("{\"frame\":") + std::to_string(in.sounds[i].frame) +
               ",\"key\":" + jsonString(in.sounds[i].key) + "}";
    out += "]}";
    return out + "\n";
}

}  // namespace playtest
