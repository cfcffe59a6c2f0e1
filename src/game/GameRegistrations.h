#pragma once

namespace game {

// Fills the class table and the registries with the game's components, value codecs and scripts.
void registerGameClasses();

}  // namespace game
