#include "brenvale/systems/SpriteRendererSystem.h"

#include <span>

#include "brenvale/BrenApp.h"
#include "brenvale/systems/RenderSettings.h"
#include "brenvale/systems/SpriteRendererState.h"
#include "brenvale/utils/CombSort.h"
#include "platform/gpu/Context.h"

namespace brenvale::systems {

namespace state = spriteRendererState;

std::vector<std::vector<SpriteListEntry>> SpriteRendererSystem::spriteList;
std::vector<int> SpriteRendererSystem::spriteListLength;
std::shared_ptr<platform::gpu::Context> SpriteRendererSystem::context;
components::Matrix4 SpriteRendererSystem::mtxFinal{};
int SpriteRendererSystem::drawCalls = 0;
int SpriteRendererSystem::drawBatches = 0;

namespace {

// Counts down to the next sort of the depth-sorted layer; every camera's pass counts, and it
// is never reset, so the first pass of the run sorts.
int sortTimer = 0;

// The driver fills pixels only once it is handed the draws. Handing them over at a layer's end
// lets it fill them while the next layers are set up, but each hand-over costs the driver a round
// of its own; below this many quads that costs more than the overlap gains.
constexpr int handOverQuads = 1000;

}  // namespace

SpriteRendererSystem::SpriteRendererSystem() {
    if (spriteList.empty()) {
        const int layers = RenderSettings::current().renderLayers;
        spriteList.assign(layers, std::vector<SpriteListEntry>(spriteListMaxLength));
        spriteListLength.assign(layers, 0);
        state::batch();
    }
    context = BrenApp::context;
    state::useContext(context);
}

const platform::gpu::SpriteProgram& SpriteRendererSystem::program() {
    return state::gpu()->program;
}

void SpriteRendererSystem::removeFromEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::removeFromEngine(engine);
    for (std::size_t layer = 0; layer < spriteList.size(); ++layer) {
        for (auto& entry : spriteList[layer]) entry.clear();
        spriteListLength[layer] = 0;
    }
}

void SpriteRendererSystem::nodeAdded(const NodePtr& node) {
    auto& sprite = *node->display;
    sprite.localCOM() = {};
    addNodeToSpriteList(node);
    if (sprite.layer) sprite.layer->node = node;
}

void SpriteRendererSystem::nodeRemoved(const NodePtr& node) {
    auto& sprite = *node->display;
    removeNodeFromSpriteList(node);
    if (sprite.layer) sprite.layer->node.reset();
    sprite.renderSignal().removeAll();
}

int SpriteRendererSystem::checkRenderLayer(int layer) {
    const int layers =
        spriteList.empty() ? RenderSettings::current().renderLayers : static_cast<int>(spriteList.size());
    return layer >= layers ? layers - 1 : layer < 0 ? 0 : layer;
}

namespace {

// The layer list a sprite belongs in, or -1 while there are no lists.
int layerOf(const components::SpriteRenderer& sprite) {
    if (SpriteRendererSystem::spriteList.empty()) return -1;
    return SpriteRendererSystem::checkRenderLayer(sprite.layer ? sprite.layer->value() : 0);
}

}  // namespace

void SpriteRendererSystem::addNodeToSpriteList(const NodePtr& node) {
    if (!node || !node->display || !node->display->drawable) return;
    const int layer = layerOf(*node->display);
    if (layer < 0) return;
    int& length = spriteListLength[layer];
    // A full layer refuses the sprite: growing the list would allocate in the middle of play.
    if (length >= spriteListMaxLength) return;
    SpriteListEntry& entry = spriteList[layer][length];
    entry.node = node;
    entry.y = node->transform->y;
    ++length;
}

void SpriteRendererSystem::removeNodeFromSpriteList(const NodePtr& node) {
    if (!node || !node->display) return;
    const int layer = layerOf(*node->display);
    if (layer < 0) return;
    auto& list = spriteList[layer];
    int& length = spriteListLength[layer];
    for (int i = 0; i < length; ++i) {
        if (list[i].node != node) continue;
        for (int j = i + 1; j < length; ++j) {
            list[j - 1].node = std::move(list[j].node);
            list[j - 1].y = list[j].y;
        }
        --length;
        list[length].clear();
        return;
    }
}

void SpriteRendererSystem::render(const EntityPtr& viewportEntity) {
    if (!viewportEntity || !state::gpu() || !context) return;
    const auto camera = viewportEntity->get<Transform>();
    const auto viewport = viewportEntity->get<Viewport>();
    if (!camera || !viewport || !viewport->instantiated()) return;
    // Other drawing (the editor's interface) may have taken the GPU in between.
    context->setProgram(program().program());

    resetBatch();
    int& quadsNotHandedOver = state::quadsNotHandedOver();
    quadsNotHandedOver = 0;
    for (std::size_t layer = 0; layer < spriteList.size(); ++layer) {
        auto& list = spriteList[layer];
        // Sprites filed by render handlers during this layer wait for the next pass.
        const int count = spriteListLength[layer];
        if (layer == depthSortedLayer && --sortTimer < 0) {
            sortTimer = sortInterval;
            for (int i = 0; i < count; ++i)
                if (const auto& n = list[i].node) list[i].y = n->transform->y + n->display->localCOM().y;
            utils::combSort(std::span(list), count, [](const SpriteListEntry& e) { return e.y; });
        }
        endBatch(viewportEntity, *camera);
        // The layers below are complete.
        if (quadsNotHandedOver >= handOverQuads) {
            context->flush();
            quadsNotHandedOver = 0;
        }
        for (int i = 0; i < count; ++i) {
            const SpriteListEntry& entry = list[i];
            // A layer change made by a handler can leave the tail of this pass empty.
            if (!entry.node) continue;
            const SpriteRenderer& sprite = *entry.node->display;
            if ((sprite.visible && sprite.alpha > 0) || sprite.forceDraw)
                addItemToBatch(entry, viewportEntity, *camera);
        }
    }
    // The present hands over the rest.
    endBatch(viewportEntity, *camera);
}

}  // namespace brenvale::systems
