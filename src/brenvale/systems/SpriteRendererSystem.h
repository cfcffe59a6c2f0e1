#pragma once

#include <memory>
#include <vector>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/node/SpriteRendererNode.h"
#include "brenvale/systems/SpriteListEntry.h"
#include "brenvale/systems/SubscribingSystem.h"

namespace platform::gpu {
class Context;
class SpriteProgram;
}  // namespace platform::gpu

namespace brenvale::systems {

// Keeps one ordered draw list per render layer and draws them, layer 0 first, gathering
// consecutive quads of one texture into one GPU draw of at most maxBatchQuads quads. Layer 4
// is depth-sorted by y from time to time, so that what stands lower covers what stands higher.
// Each sprite's renderSignal is raised at its turn, so listeners can draw what belongs to it.
//
// The lists, the batch and the GPU resources are statics made at the first construction and
// kept for the run; a new system object (one per state) only takes the GPU context again.
// The frame update does nothing: the viewport system calls render once per camera.
class SpriteRendererSystem : public SubscribingSystem<node::SpriteRendererNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Transform = components::Transform;
    using SpriteRenderer = components::SpriteRenderer;
    using Viewport = components::Viewport;

    static constexpr int spriteListMaxLength = 10000;
    static constexpr int maxBatchQuads = 100;
    // The layer drawn in order of the sprites' y.
    static constexpr int depthSortedLayer = 4;
    // Passes between two sorts of the depth-sorted layer.
    static constexpr int sortInterval = 10;

    // Takes BrenApp::context; the first construction also reads renderLayers and makes the
    // lists and GPU resources.
    SpriteRendererSystem();

    void removeFromEngine(platform::ecs::Engine& engine) override;

    // Per layer, spriteListMaxLength entries; the first spriteListLength[layer] are in use, in draw order.
    static std::vector<std::vector<SpriteListEntry>> spriteList;
    static std::vector<int> spriteListLength;

    static std::shared_ptr<platform::gpu::Context> context;
    // Scratch matrix of the single-quad draws, also for other drawing code.
    static components::Matrix4 mtxFinal;
    // Diagnostics: GPU draws, and batched ones among them, since the viewport pass began.
    static int drawCalls;
    static int drawBatches;

    // The one program of every textured quad; current from the first construction on. Only
    // once a system was made with a GPU context.
    static const platform::gpu::SpriteProgram& program();

    // The layer clamped into 0 … renderLayers − 1.
    static int checkRenderLayer(int layer);
    // Appends the node to its sprite's layer with the transform's y as its key. Nothing for
    // no node, a sprite without drawable, or a full layer.
    static void addNodeToSpriteList(const NodePtr& node);
    // Takes the node out of its sprite's layer, keeping the others' order; nothing when absent.
    static void removeNodeFromSpriteList(const NodePtr& node);

    // The layered pass as seen from the viewport entity (its Transform and Viewport).
    static void render(const EntityPtr& viewportEntity);
    // Draws the entity's sprite at once, then raises its render signal.
    static void draw(const EntityPtr& entity, const EntityPtr& viewportEntity);
    // Draws one quad at once; nothing for a hidden sprite or one without drawable.
    static void basicRender(const Transform& transform, SpriteRenderer& sprite,
                            const Transform& viewportTransform, const Viewport& viewport);

    // Empties the batch without drawing.
    static void resetBatch();
    // Draws what the batch holds, then empties it. A batch of one quad is drawn from its
    // sprite and transform as they are now.
    static void endBatch(const EntityPtr& viewportEntity, const Transform& viewportTransform);
    // Queues a listed sprite, then raises its render signal.
    static void addItemToBatch(const SpriteListEntry& item, const EntityPtr& viewportEntity,
                               const Transform& viewportTransform);
    // Queues any sprite after what the batch holds, flushing it first for another texture
    // or a full batch; raises no signal.
    static void addSpriteToBatch(const std::shared_ptr<SpriteRenderer>& sprite,
                                 const std::shared_ptr<Transform>& transform, const EntityPtr& viewportEntity,
                                 const Transform& viewportTransform);
    // Draws the queued quads in one draw.
    static void batchedRender(const Transform& viewportTransform, const Viewport& viewport);
    // Quads queued and waiting.
    static int batchLength();

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
};

}  // namespace brenvale::systems
