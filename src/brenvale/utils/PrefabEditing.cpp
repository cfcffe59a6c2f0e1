// The prefab manager's editing operations: the editor's way of storing, rewriting and deleting
// templates and of handing the prefab document to the save facility.
#include <algorithm>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/XMLOperations.h"

namespace brenvale::utils {

using components::Prefab;
using platform::ecs::Entity;

namespace {

std::string withoutPackage(const std::string& className) {
    const auto at = className.rfind("::");
    return at == std::string::npos ? className : className.substr(at + 2);
}

// Hands the document to the save facility; once saved, every resource is built anew and the scene
// of the moment comes back in the editor.
void saveAndReload(const std::shared_ptr<pugi::xml_document>& prefabs,
                   std::shared_ptr<pugi::xml_document> scene, std::string sceneName) {
    XMLOperations::saveXML(std::string(PrefabManager::documentPath), *prefabs,
                           [scene = std::move(scene), sceneName = std::move(sceneName)](const std::string&) {
                               BrenApp::instance->reloadResources(scene, sceneName);
                           });
}

std::shared_ptr<pugi::xml_document> currentScene() {
    return DataOperations::engineToXML(*BrenApp::engine, *BrenApp::prefabManager);
}

}  // namespace

std::shared_ptr<pugi::xml_document> PrefabManager::serialize() const {
    std::string text = "<prefabs>";
    for (const auto& [name, templ] : gamePrefabs_) {
        std::vector<const Object*> components;
        const Object* prefab = nullptr;
        for (const auto& c : templ->components()) {
            if (&c->classInfo() == &Prefab::staticClass())
                prefab = c.get();
            else
                components.push_back(c.get());
        }
        std::stable_sort(components.begin(), components.end(), [](const Object* a, const Object* b) {
            return withoutPackage(a->classInfo().name()) < withoutPackage(b->classInfo().name());
        });
        text += "<prefab>";
        if (prefab) text += DataOperations::componentToString(*prefab);
        for (const Object* c : components) text += DataOperations::componentToString(*c);
        text += "</prefab>";
    }
    text += "</prefabs>";
    auto document = std::make_shared<pugi::xml_document>();
    XMLOperations::parse(text, *document);
    return document;
}

void PrefabManager::write(const Entity& entity, const std::string& name, int32_t precache) {
    const EntityPtr templ = copy(entity);
    const auto prefab = templ->get<Prefab>();
    if (!prefab) return;
    prefab->name = name;
    prefab->precache = precache;
    gamePrefabs_[name] = templ;
}

void PrefabManager::rewrite(Entity& entity, const std::string& name, int32_t precache) {
    if (!entity.has<Prefab>()) entity.add(std::make_shared<Prefab>());
    entity.get<Prefab>()->name = name;
    if (!templateOf(name)) {
        write(entity, name, precache);
        return save();
    }
    invalidate(entity);
    if (!entity.has<Prefab>()) {
        entity.add(std::make_shared<Prefab>());
        entity.get<Prefab>()->name = name;
    }
    const EntityPtr templ = copy(entity);
    // The scene is written while the old template still stands, so its instances keep their differences.
    auto scene = currentScene();
    const std::string sceneName = BrenApp::config ? BrenApp::config->curXMLfile : std::string();
    const auto prefab = templ->get<Prefab>();
    prefab->name = name;
    prefab->precache = precache;
    gamePrefabs_[name] = templ;
    saveAndReload(serialize(), std::move(scene), sceneName);
}

void PrefabManager::remove(const std::string& name) {
    gamePrefabs_.erase(name);
}

void PrefabManager::save() {
    // The scene is written when the save completes, as it then stands.
    XMLOperations::saveXML(std::string(documentPath), *serialize(), [](const std::string&) {
        BrenApp::instance->reloadResources(currentScene(), BrenApp::config->curXMLfile);
    });
}

}  // namespace brenvale::utils
