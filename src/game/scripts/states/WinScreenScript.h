#pragma once

#include <string>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts::states {

// Stages a level's win screen once its scene has loaded: a tiled background fades in, the
// mascot ("cat"), the sponsor's board and button, the replay, more and next buttons pop in one
// after another, and the three pictures of a perfect rating ("star", "catch_it", "for_perfect")
// show only for a level rated 1. After the last level, "more" leads back to the level select and
// "next" becomes a plain button.
class WinScreenScript : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(WinScreenScript)
public:
    // The tile of the background, laid every kTile pixels over the render area.
    static constexpr const char* kTilePrefab = "ui_winbg";
    static constexpr double kTile = 90;

    WinScreenScript() { enableStateMachine(); }

    void init(const EntityPtr& joined) override;
    void destruct() override;

    void FSM_I_idle();

private:
    void loadingHandler(const std::string& scene);
    void layBackground() const;
};

}  // namespace game::scripts::states
