/*
 * Finds drawables through the application's asset manager, by name or without one. Both lookups
 * give null while no manager exists, so callers must accept a null drawable.
 */
#include "brenvale/views/valueEditors/RenderDataValueEditor.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/AssetManager.h"

namespace brenvale::views::valueEditors {

std::shared_ptr<objects::RenderData> RenderDataLookup::find(const std::string& asset) {
    return BrenApp::assetManager ? BrenApp::assetManager->getRenderData(asset) : nullptr;
}

std::shared_ptr<objects::RenderData> RenderDataLookup::withoutName() {
    return BrenApp::assetManager ? BrenApp::assetManager->getRenderData() : nullptr;
}

}  // namespace brenvale::views::valueEditors
