#pragma once

namespace brenvale::systems {

// The configuration's numbers that drawing depends on: the layer count, the logical render
// size and its fit into the screen.
struct RenderSettings {
    int renderLayers = 10;
    double renderWidth = 800;
    double renderHeight = 500;
    double realWidth = 800;
    double realHeight = 500;
    double viewScale = 1;

    // Read from the application's configuration; the game's own numbers without one, so
    // that components can be made before the configuration exists.
    static RenderSettings current();
};

}  // namespace brenvale::systems
