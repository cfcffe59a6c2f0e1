#include "game/GameRegistrations.h"

namespace game {

void registerGameClasses() {}

}  // namespace game
