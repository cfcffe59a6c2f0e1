/*
 * Resolves controllers through the application's asset manager, fetched anew at each call, so a
 * manager set or replaced later is used from the next lookup on.
 */
#include "brenvale/views/valueEditors/AnimControllerValueEditor.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/AssetManager.h"

namespace brenvale::views::valueEditors {

std::shared_ptr<objects::AnimController> AnimControllerLookup::find(const std::string& asset) {
    return BrenApp::assetManager ? BrenApp::assetManager->getAnimControllers(asset) : nullptr;
}

std::shared_ptr<objects::AnimController> AnimControllerLookup::withoutName() {
    return BrenApp::assetManager ? BrenApp::assetManager->getAnimControllers() : nullptr;
}

}  // namespace brenvale::views::valueEditors
