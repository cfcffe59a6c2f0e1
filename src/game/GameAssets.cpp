/*
 * Feeds the asset manager from the files built into the program. Two tables of bare names drive
 * it: a name gets its folder and extension here, and the bytes found under that path are passed
 * on. The same tables are handed out as spans, so a caller can go through exactly the list that is
 * registered.
 */
#include "game/GameAssets.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "brenvale/utils/AssetManager.h"
#include "platform/host/EmbeddedFiles.h"

namespace game {

namespace {

// A new sound takes a line here and its file: "gem" needs "data/sounds/gem.ogg". The name is also
// the key for playing it, as App::onInit() does with "music".
constexpr const char* kSounds[] = {"button_down",
                                   "button_over",
                                   "throw_carrot",
                                   "cannon",
                                   "demon_die",
                                   "disappear",
                                   "freezer",
                                   "harpoon",
                                   "rocket_boom",
                                   "pickup_carrot",
                                   "pistol_shot",
                                   "pistol_reload",
                                   "silenced_pistol",
                                   "shotgun",
                                   "shotgun_reload",
                                   "rifle1",
                                   "score",
                                   "score_end",
                                   "enemy_hit",
                                   "teleporter_down",
                                   "bullet_collide",
                                   "knock_down",
                                   "gem",
                                   "throw_2",
                                   "roar",
                                   "boss_laugh",
                                   "stolen_bonus",
                                   "ferlaski__disenchant",
                                   "rock_damage",
                                   "wood_destroyed",
                                   "combinator",
                                   "kids_yeah",
                                   "onfire",
                                   "thunder1",
                                   "wall0",
                                   "wall1",
                                   "wall2",
                                   "birds",
                                   "success1",
                                   "music"};

// Each name stands for two files, "ui" for "data/atlases/ui.png" and "data/atlases/ui.xml";
// registration throws if either is absent.
constexpr const char* kSpriteSheets[] = {"ui", "partners", "enemies1", "enemies2", "misc1", "misc2"};

// Turns a failed lookup into an exception, so a table entry without its file stops the
// registration and does not wait for the first use.
std::string_view embedded(const std::string& path) {
    const auto bytes = platform::host::EmbeddedFiles::find(path);
    if (!bytes) throw std::runtime_error("the program holds no \"" + path + "\"");
    return *bytes;
}

}  // namespace

// The span points at a static array and stays valid for the life of the program.
std::span<const char* const> gameSoundKeys() {
    return kSounds;
}

std::span<const char* const> gameSpriteSheets() {
    return kSpriteSheets;
}

void registerGameAssets(brenvale::utils::AssetManager& assets) {
    for (const char* key : kSounds)
        assets.addSoundData(key, embedded(std::string("data/sounds/") + key + ".ogg"));
    // The font's key has nothing to do with its file name, so another file can take its place
    // while the texts go on naming kGameFontKey.
    assets.addFontData(kGameFontKey, embedded("data/fonts/ComicNeue-BoldItalic.otf"));
    for (const char* sheet : kSpriteSheets)
        assets.makeCustomDataFromSpritesheet(embedded(std::string("data/atlases/") + sheet + ".png"),
                                             embedded(std::string("data/atlases/") + sheet + ".xml"));
}

}  // namespace game
