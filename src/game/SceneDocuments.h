#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace game {

// The 38 scene names in registration order: the seven screens, then "level0" to "level30".
const std::vector<std::string>& sceneNames();

// Parses each embedded scene document ("data/scenes/<name>.xml") and stores it under its name.
// Throws std::runtime_error for a document the program lacks or that does not read.
void registerSceneDocuments(std::map<std::string, std::shared_ptr<pugi::xml_document>>& xmls);

}  // namespace game
