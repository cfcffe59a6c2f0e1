// The sprite renderer's quad drawing: single quads, and batches of one texture.
#include "brenvale/systems/SpritePlacement.h"
#include "brenvale/systems/SpriteRendererState.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "platform/gpu/Context.h"

namespace brenvale::systems {

namespace state = spriteRendererState;

namespace {

// The pointer is borrowed: the entity's own hold on the component must outlast the use of it. A
// missing entity, a missing component and a viewport that is not instantiated all give nullptr, so
// callers test once.
const components::Viewport* instantiatedViewport(const SpriteRendererSystem::EntityPtr& viewportEntity) {
    if (!viewportEntity) return nullptr;
    const auto* viewport = static_cast<const components::Viewport*>(
        viewportEntity->get(components::Viewport::staticClass()).get());
    return viewport && viewport->instantiated() ? viewport : nullptr;
}

}  // namespace

// Draws one sprite at once, outside the batch. The render signal goes out even when a missing
// transform, camera or viewport kept the quad from being drawn; only a missing entity or sprite
// stops it.
void SpriteRendererSystem::draw(const EntityPtr& entity, const EntityPtr& viewportEntity) {
    if (!entity || !viewportEntity) return;
    const auto sprite = entity->get<SpriteRenderer>();
    const auto transform = entity->get<Transform>();
    const auto camera = viewportEntity->get<Transform>();
    const auto* viewport = instantiatedViewport(viewportEntity);
    if (!sprite) return;
    if (transform && camera && viewport) basicRender(*transform, *sprite, *camera, *viewport);
    sprite->renderSignal().dispatch(entity, viewportEntity);
}

void SpriteRendererSystem::basicRender(const Transform& transform, SpriteRenderer& sprite,
                                       const Transform& viewportTransform, const Viewport& viewport) {
    if (sprite.alpha <= 0 || !sprite.visible || !sprite.drawable || !sprite.drawable->texture) return;
    state::Gpu* gpu = state::gpu();
    if (!gpu || !context || !viewport.instantiated()) return;
    objects::RenderData& drawable = *sprite.drawable;

    const Placement placement = spritePlacement(transform, sprite, drawable, nullptr);
    // Viewport space is settled by the choice of matrix, so the placement above gets no camera. A
    // batch has one matrix for all its quads and shifts such sprites by the camera instead.
    multiply(sprite.viewportSpace ? viewport.mtxViewProjNoTransform() : viewport.mtxViewProj(), placement,
             mtxFinal);
    gpu->program.setMatrix(mtxFinal);
    // The alpha is written into the drawable itself, so it stays there after the draw.
    drawable.fragConsts[2] = static_cast<float>(sprite.alpha);
    gpu->program.setConstants(drawable.fragConsts[0], drawable.fragConsts[1], drawable.fragConsts[2],
                              drawable.fragConsts[3]);
    gpu->quadPositions.upload(drawable.verteces);
    gpu->quadUvas.upload(drawable.uvs);
    context->setTexture(drawable.texture.get());
    context->setVertexBufferAt(platform::gpu::SpriteProgram::positionAttribute, gpu->quadPositions);
    context->setVertexBufferAt(platform::gpu::SpriteProgram::uvaAttribute, gpu->quadUvas);
    context->drawTriangles(gpu->quadIndices, 0, 2);
    ++drawCalls;
    // Lets render decide at a layer's end whether enough quads have gathered for a flush.
    ++state::quadsNotHandedOver();
}

// The corner arrays keep their size and old contents; a count of 0 is what makes them void.
void SpriteRendererSystem::resetBatch() {
    state::Batch& batch = state::batch();
    batch.texture.reset();
    batch.count = 0;
    batch.lastTransform.reset();
    batch.lastSprite.reset();
}

int SpriteRendererSystem::batchLength() {
    return state::batch().count;
}

void SpriteRendererSystem::endBatch(const EntityPtr& viewportEntity, const Transform& viewportTransform) {
    state::Batch& batch = state::batch();
    const components::Viewport* viewport = batch.texture ? instantiatedViewport(viewportEntity) : nullptr;
    // Without a texture or an instantiated viewport the queued quads are dropped, since the reset
    // below runs in every case.
    if (viewport) {
        // A lone quad takes the single-quad path, so it is drawn as its sprite is now.
        if (batch.count == 1 && batch.lastSprite && batch.lastTransform)
            basicRender(*batch.lastTransform, *batch.lastSprite, viewportTransform, *viewport);
        else if (batch.count > 1)
            batchedRender(viewportTransform, *viewport);
    }
    resetBatch();
}

void SpriteRendererSystem::addItemToBatch(const SpriteListEntry& item, const EntityPtr& viewportEntity,
                                          const Transform& viewportTransform) {
    // Held here: a handler may move the entry, or the node, while it runs.
    const NodePtr node = item.node;
    if (!node) return;
    addSpriteToBatch(node->display, node->transform, viewportEntity, viewportTransform);
    // Sent once the quad is queued, usually before it is drawn, and also for a sprite that queued
    // nothing, such as a hidden one with forceDraw.
    node->display->renderSignal().dispatch(node->entity, viewportEntity);
}

void SpriteRendererSystem::addSpriteToBatch(const std::shared_ptr<SpriteRenderer>& sprite,
                                            const std::shared_ptr<Transform>& transform,
                                            const EntityPtr& viewportEntity,
                                            const Transform& viewportTransform) {
    if (!sprite || !transform || !sprite->drawable) return;
    const objects::RenderData& drawable = *sprite->drawable;
    state::Batch& batch = state::batch();
    // This comes before the visibility test, so even a hidden sprite with another texture closes
    // the running batch.
    if (drawable.texture != batch.texture || batch.count >= maxBatchQuads)
        endBatch(viewportEntity, viewportTransform);
    if (sprite->alpha <= 0 || !sprite->visible) return;

    if (batch.texture != drawable.texture) batch.texture = drawable.texture;
    const Placement placement =
        spritePlacement(*transform, *sprite, drawable, sprite->viewportSpace ? &viewportTransform : nullptr);
    // A quad takes 4 corners of 3 floats, so with two quads queued the third starts at float 24.
    float* position = batch.positions.data() + 12 * batch.count;
    float* uva = batch.uvas.data() + 12 * batch.count;
    const auto alpha = static_cast<float>(sprite->alpha);
    for (int corner = 0; corner < 4; ++corner) {
        const int i = 3 * corner;
        placement.apply(drawable.verteces[i], drawable.verteces[i + 1], position[i], position[i + 1]);
        position[i + 2] = 0;
        // The division is done here because batchedRender sets the first two constants to 1 for
        // all quads: a u of 64 with a constant of 128 is stored as 0.5.
        uva[i] = drawable.uvs[i] / drawable.fragConsts[0];
        uva[i + 1] = drawable.uvs[i + 1] / drawable.fragConsts[1];
        // Alpha travels with each corner, so sprites of different alpha can share one draw.
        uva[i + 2] = alpha;
    }
    ++batch.count;
    // Kept for endBatch, which redraws from these if the quad stays alone; with more quads the
    // corners stored above are used, and later changes to the sprite don't show.
    batch.lastTransform = transform;
    batch.lastSprite = sprite;
}

void SpriteRendererSystem::batchedRender(const Transform& viewportTransform, const Viewport& viewport) {
    state::Gpu* gpu = state::gpu();
    state::Batch& batch = state::batch();
    if (!gpu || !context || !viewport.instantiated() || batch.count == 0) return;
    // The stored positions are already in world units, so no placement is multiplied in.
    gpu->program.setMatrix(viewport.mtxViewProj());
    gpu->program.setConstants(1, 1, 1, 0);
    context->setTexture(batch.texture.get());
    gpu->batchPositions.upload(batch.positions);
    gpu->batchUvas.upload(batch.uvas);
    context->setVertexBufferAt(platform::gpu::SpriteProgram::positionAttribute, gpu->batchPositions);
    context->setVertexBufferAt(platform::gpu::SpriteProgram::uvaAttribute, gpu->batchUvas);
    // The uploads carry the whole arrays, stale corners included; the triangle count limits the
    // draw to the queued quads. Three quads make 6 triangles, read from the first 18 indices.
    context->drawTriangles(gpu->batchIndices, 0, 2 * batch.count);
    ++drawCalls;
    ++drawBatches;
    // Counts quads, not draw calls, to match the threshold render compares it with.
    state::quadsNotHandedOver() += batch.count;
}

}  // namespace brenvale::systems
