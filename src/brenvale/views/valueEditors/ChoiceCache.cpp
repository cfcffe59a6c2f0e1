/*
 * Keeps the editors' choice lists inside the game configuration record. The first request for a
 * key collects the names, stores them as label and data records and returns the labels; later
 * requests read the labels back from the record. Names that appear after that are not offered
 * while the stored list remains.
 */
#include "brenvale/views/valueEditors/ChoiceCache.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/views/valueEditors/Editor.h"

namespace brenvale::views::valueEditors {

using platform::reflect::List;
using platform::reflect::Record;
using platform::reflect::Value;

namespace {

// Throws instead of returning null, so the callers can use the record without a test.
Record& configuration() {
    if (!BrenApp::config || !BrenApp::config->gameConfig) throw WidgetError("no configuration");
    return *BrenApp::config->gameConfig;
}

}  // namespace

std::vector<std::string> cachedChoices(const std::string& key,
                                       const std::function<std::vector<std::string>()>& names,
                                       const std::string& plainKey) {
    Record& config = configuration();
    // An empty list counts as cached too, and names is then not called. Anything other than a list
    // is replaced below.
    if (const Value* cached = config.find(key); cached && cached->isList()) {
        std::vector<std::string> labels;
        // The list may also hold plain values, which serve as their own labels.
        for (const Value& item : cached->list())
            labels.push_back(item.isRecord() ? item.record().get("label").toText() : item.toText());
        return labels;
    }
    List items;
    for (auto& name : names()) items.emplace_back(std::move(name));
    const auto sorted = utils::DataOperations::arrayToLabelDataStructure(items);
    List lds;
    List plain;
    std::vector<std::string> labels;
    for (const auto& item : sorted) {
        auto entry = std::make_shared<Record>();
        entry->set("label", item.label);
        entry->set("data", item.data);
        lds.emplace_back(std::move(entry));
        plain.push_back(item.data);
        labels.push_back(item.label);
    }
    config.set(key, Value::newList(std::move(lds)));
    // The plain list has the same entries in the same order, without labels. It is written only
    // when the list is built, not when a cached one is found.
    if (!plainKey.empty()) config.set(plainKey, Value::newList(std::move(plain)));
    return labels;
}

std::vector<std::string> configuredNames(const std::string& key) {
    std::vector<std::string> names;
    const Value listed = configuration().get(key);
    // A missing key or a value that is no list gives no names, and cachedChoices then stores an
    // empty list.
    if (listed.isList())
        for (const Value& item : listed.list()) names.push_back(item.toText());
    return names;
}

// The result goes under a key of its own, so the configured "collision_groups" list stays as it
// was.
std::vector<std::string> collisionGroupChoices() {
    return cachedChoices("collision_groupsLDS", [] { return configuredNames("collision_groups"); });
}

// effectNames has to be set before the first call: without it the single choice "none" is stored,
// and later calls return that without asking again.
std::vector<std::string> effectChoices() {
    return cachedChoices(
        "fx_typesLDS", [] { return effectNames ? effectNames() : std::vector<std::string>{"none"}; },
        "fx_types");
}

}  // namespace brenvale::views::valueEditors
