// The physics material presets of GameConfig: read from the materials document, and
// written back as one for the editor's save.

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/XMLOperations.h"

namespace brenvale::utils {

using platform::reflect::Record;
using platform::reflect::Value;

namespace {
// The attributes a preset can be saved with, in the order they are written. Other fields of a
// preset are left out of the saved document.
constexpr const char* kMaterialFields[] = {"elasticity", "dynamicFriction", "staticFriction", "density",
                                           "rollingFriction"};
}  // namespace

// Assigns a new record instead of editing the old one, so pointers taken earlier keep showing the
// former presets. The choice list is derived from the record and must be rebuilt with it.
void GameConfig::initPhysMaterials() {
    const auto doc = documents_->find("physMaterials");
    materialPrefabs = doc != documents_->end() && doc->second
                          ? XMLOperations::xmlTagsToObject(*doc->second).recordPtr()
                          : std::make_shared<Record>();
    materialPrefabsLDS = DataOperations::objectToLabelDataStructure(*materialPrefabs);
}

// A null document is accepted and leaves no presets.
void GameConfig::replaceMaterials(std::shared_ptr<pugi::xml_document> document) {
    (*documents_)["physMaterials"] = std::move(document);
    initPhysMaterials();
}

std::shared_ptr<pugi::xml_document> GameConfig::serializeMaterials() const {
    std::vector<const Record::Entry*> presets;
    for (const Record::Entry& entry : *materialPrefabs)
        if (entry.second.isRecord()) presets.push_back(&entry);
    // Sorts pointers to the entries, so the saved order follows the names while materialPrefabs
    // keeps its own order. The pointers hold because nothing changes the record before they are
    // used.
    std::stable_sort(presets.begin(), presets.end(),
                     [](const auto* a, const auto* b) { return a->first < b->first; });

    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = doc->append_child("materials");
    for (const Record::Entry* preset : presets) {
        pugi::xml_node element = root.append_child(preset->first.c_str());
        for (const char* field : kMaterialFields)
            if (const Value* value = preset->second.record().find(field))
                element.append_attribute(field).set_value(value->toText().c_str());
    }
    return doc;
}

}  // namespace brenvale::utils
