#pragma once

#include "platform/ecs/Engine.h"

namespace game::scripts::btn {

// The title's progress-reset dialog: its question "reset_progress" and the buttons "reset_yes"
// and "reset_no", which never leave the engine; hidden means off the stage to the left.
struct ResetDialog {
    // Slides the pieces in from just off the stage, restarting a slide under way.
    static void open(platform::ecs::Engine& engine);
    // Slides the pieces off the stage from wherever they are.
    static void close(platform::ecs::Engine& engine);
};

}  // namespace game::scripts::btn
