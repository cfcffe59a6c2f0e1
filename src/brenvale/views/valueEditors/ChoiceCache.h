#pragma once

#include <functional>
#include <string>
#include <vector>

#include "brenvale/utils/LabelData.h"

namespace brenvale::views::valueEditors {

// The choice lists of the inspector widgets, kept for the run in the configuration object under their
// keys: built from `names` the first time a widget asks, as a label-data list sorted by label in text
// order (a list of {label, data} records), and never rebuilt. A list asked for with a plain key is also
// kept there as the sorted list of names. Returns the labels in order.
// Throws WidgetError while there is no configuration.
std::vector<std::string> cachedChoices(const std::string& key,
                                       const std::function<std::vector<std::string>()>& names,
                                       const std::string& plainKey = {});

// The names of the configuration's list under key (of records: each record's key order); none when absent.
std::vector<std::string> configuredNames(const std::string& key);

// The configured collision groups, cached under "collision_groupsLDS".
std::vector<std::string> collisionGroupChoices();

// The names the effect choices offer: "none" and the names of the game's effects catalogue. Installed
// by the game, as the engine cannot name its code; without it only "none" is offered.
inline std::function<std::vector<std::string>()> effectNames;
// Cached under "fx_typesLDS", with the plain list under "fx_types".
std::vector<std::string> effectChoices();

template <class T>
std::vector<std::string> labelsOf(const utils::LabelDataList<T>& list) {
    std::vector<std::string> labels;
    labels.reserve(list.size());
    for (const auto& item : list) labels.push_back(item.label);
    return labels;
}

}  // namespace brenvale::views::valueEditors
