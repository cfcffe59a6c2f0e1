#include "game/SceneDocuments.h"

#include "brenvale/utils/XMLOperations.h"
#include "platform/host/EmbeddedFiles.h"

namespace game {

namespace {

const char* const kMenuScenes[] = {"title_menu", "levels_menu", "win_menu", "hud_menu",
                                   "intro_menu", "outro_menu",  "shop_menu"};
constexpr int kLevelScenes = 31;

void registerScene(std::map<std::string, std::shared_ptr<pugi::xml_document>>& xmls,
                   const std::string& name) {
    const auto text = platform::host::EmbeddedFiles::find("data/scenes/" + name + ".xml");
    if (!text) return;
    auto doc = std::make_shared<pugi::xml_document>();
    if (brenvale::utils::XMLOperations::parse(*text, *doc)) xmls[name] = std::move(doc);
}

}  // namespace

void registerSceneDocuments(std::map<std::string, std::shared_ptr<pugi::xml_document>>& xmls) {
    for (const char* name : kMenuScenes) registerScene(xmls, name);
    for (int i = 0; i < kLevelScenes; ++i) registerScene(xmls, "level" + std::to_string(i));
}

}  // namespace game
