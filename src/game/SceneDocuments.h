#pragma once

#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace game {

// Parses the embedded scene documents ("data/scenes/<name>.xml") and stores each under its name.
void registerSceneDocuments(std::map<std::string, std::shared_ptr<pugi::xml_document>>& xmls);

}  // namespace game
