#pragma once

#include <functional>

namespace brenvale::utils {

// Drawables, animation controllers, sounds and fonts registered by key.
class AssetManager {
public:
    // Lets the application register its assets (embedAssets), then reports done.
    void init(const std::function<void()>& embedAssets, const std::function<void()>& onDone);
};

}  // namespace brenvale::utils
