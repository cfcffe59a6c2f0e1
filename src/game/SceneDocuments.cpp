/*
 * Names the game's scenes and parses their embedded XML into a map, stopping at the first document
 * that fails.
 */
#include "game/SceneDocuments.h"

#include <stdexcept>

#include "brenvale/utils/XMLOperations.h"
#include "platform/host/EmbeddedFiles.h"

namespace game {

const std::vector<std::string>& sceneNames() {
    // Built once, on the first call, so the returned reference stays good for later callers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out = {"title_menu", "levels_menu", "win_menu", "hud_menu",
                                        "intro_menu", "outro_menu",  "shop_menu"};
        for (int i = 0; i <= 30; ++i) out.push_back("level" + std::to_string(i));
        return out;
    }();
    return names;
}

void registerSceneDocuments(std::map<std::string, std::shared_ptr<pugi::xml_document>>& xmls) {
    for (const std::string& name : sceneNames()) {
        const std::string path = "data/scenes/" + name + ".xml";
        const auto text = platform::host::EmbeddedFiles::find(path);
        if (!text) throw std::runtime_error("the program holds no \"" + path + "\"");
        auto doc = std::make_shared<pugi::xml_document>();
        if (!brenvale::utils::XMLOperations::parse(*text, *doc))
            throw std::runtime_error("\"" + path + "\" is not an XML document");
        // Stored only after a successful parse. An entry already under the name is replaced, and
        // if a later scene throws, the earlier ones stay in the map.
        xmls[name] = std::move(doc);
    }
}

}  // namespace game
