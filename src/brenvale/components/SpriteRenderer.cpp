/*
 * Lists what a sprite is drawn with as reflected fields and gives a new sprite its first drawable.
 * The render signal and the centre-of-mass offset are run-time state and stay out of the table.
 */
#include "brenvale/components/SpriteRenderer.h"

#include "brenvale/BrenApp.h"
#include "brenvale/utils/AssetManager.h"
#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& SpriteRenderer::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<SpriteRenderer>("brenvale.components::SpriteRenderer")
            .field("drawable", &SpriteRenderer::drawable)
            .field("layer", &SpriteRenderer::layer)
            .field("alpha", &SpriteRenderer::alpha)
            .field("visible", &SpriteRenderer::visible)
            .field("viewportSpace", &SpriteRenderer::viewportSpace)
            .field("forceDraw", &SpriteRenderer::forceDraw)
            .field("batch", &SpriteRenderer::batch)
            .build();
    return info;
}

// The manager pointer is tested because a sprite can be constructed while there is none; drawable
// is then null, and code that uses it has to allow for that.
SpriteRenderer::SpriteRenderer()
    : drawable(BrenApp::assetManager ? BrenApp::assetManager->getRenderData() : nullptr) {}

}  // namespace brenvale::components
