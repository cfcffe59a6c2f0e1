#include "brenvale/utils/AssetManager.h"

namespace brenvale::utils {

void AssetManager::init(const std::function<void()>& embedAssets, const std::function<void()>& onDone) {
    if (embedAssets) embedAssets();
    if (onDone) onDone();
}

}  // namespace brenvale::utils
