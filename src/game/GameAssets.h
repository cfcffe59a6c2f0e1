#pragma once

#include <span>

namespace brenvale::utils {
class AssetManager;
}

namespace game {

// The sound keys in registration order; each plays "data/sounds/<key>.ogg".
std::span<const char* const> gameSoundKeys();
// The sprite sheets in registration order; each is "data/atlases/<name>.png" with its ".xml".
std::span<const char* const> gameSpriteSheets();
// The key every text of the game names.
inline constexpr const char* kGameFontKey = "TAVERLIN_SANDOME";

// Registers the game's embedded sounds, font and sprite sheets with the asset manager.
// Throws std::runtime_error naming a file the program does not hold.
void registerGameAssets(brenvale::utils::AssetManager& assets);

}  // namespace game
