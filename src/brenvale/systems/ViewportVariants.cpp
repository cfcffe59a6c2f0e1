// The viewport system's named drawing and culling variants.
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/systems/ViewportSystem.h"
#include "brenvale/utils/AABB.h"
#include "brenvale/utils/CombSort.h"

namespace brenvale::systems {

namespace {

const std::array<std::pair<std::string_view, ViewportSystem::RenderVariant>, 3> renderVariants{{
    {"none", &ViewportSystem::renderMethod_none},
    {"fromAABB", &ViewportSystem::renderMethod_fromAABB},
    {"Y_sort", &ViewportSystem::renderMethod_Y_sort},
}};
const std::array<std::pair<std::string_view, ViewportSystem::CullingVariant>, 2> cullingVariants{{
    {"none", &ViewportSystem::cullingMethod_none},
    {"AABB", &ViewportSystem::cullingMethod_AABB},
}};

// One template serves both tables: the return type is the member-pointer type of the table's
// second column, so an unknown name comes back as a null pointer of that type, to be tested before
// a call through it.
template <class Table>
auto find(const Table& table, std::string_view name) -> decltype(table[0].second) {
    for (const auto& [n, variant] : table)
        if (n == name) return variant;
    return nullptr;
}

template <class Table>
std::vector<std::string> names(const Table& table) {
    std::vector<std::string> result;
    for (const auto& entry : table) result.emplace_back(entry.first);
    // Text order goes by character code, so capitals come first: the drawing names come out as
    // Y_sort, fromAABB, none.
    std::sort(result.begin(), result.end());
    return result;
}

bool shown(const components::SpriteRenderer& sprite) {
    return (sprite.visible && sprite.alpha > 0) || sprite.forceDraw;
}

}  // namespace

ViewportSystem::RenderVariant ViewportSystem::renderVariant(std::string_view name) {
    return find(renderVariants, name);
}

ViewportSystem::CullingVariant ViewportSystem::cullingVariant(std::string_view name) {
    return find(cullingVariants, name);
}

std::vector<std::string> ViewportSystem::renderMethodNames() {
    return names(renderVariants);
}

std::vector<std::string> ViewportSystem::cullingMethodNames() {
    return names(cullingVariants);
}

void ViewportSystem::listNode(const std::shared_ptr<node::SpriteRendererNode>& node, bool withTexture) {
    const auto& sprite = *node->display;
    const int layer = SpriteRendererSystem::checkRenderLayer(sprite.layer ? sprite.layer->value() : 0);
    if (layer >= static_cast<int>(spriteList.size())) return;
    int& count = spriteListLength[layer];
    // The lists have a fixed size; sprites past it are left out.
    if (count >= variantListLength) return;
    // count refers into spriteListLength, so this takes the next free slot and raises the layer's
    // count in one step; at 299 the last entry is filled.
    SpriteListEntry& entry = spriteList[layer][count++];
    // The key renderMethod_Y_sort sorts by: a transform at y 100 with a local offset of 20 sorts
    // as 120.
    entry.y = node->transform->y + sprite.localCOM().y;
    entry.node = node;
    entry.texture = withTexture && sprite.drawable ? sprite.drawable->texture : nullptr;
}

void ViewportSystem::cullingMethod_none(const Transform&, Viewport& viewport) {
    if (!rnodes) return;
    // renderMethod_none walks the node list itself, so the lists are filled only when the viewport
    // names another drawing variant. Hidden sprites are listed too, as nothing is tested here.
    const bool listing = viewport.renderMethod && viewport.renderMethod->type != "none";
    if (listing) std::fill(spriteListLength.begin(), spriteListLength.end(), 0);
    for (const auto& node : *rnodes) {
        if (listing) listNode(node, false);
        node->asset = node->display->drawable ? node->display->drawable->asset : std::string();
    }
}

void ViewportSystem::cullingMethod_AABB(const Transform& camera, Viewport& viewport) {
    // The counts are zeroed before the node list is checked, so that renderMethod_fromAABB draws
    // nothing when there is no node list, rather than going by old counts.
    std::fill(spriteListLength.begin(), spriteListLength.end(), 0);
    if (!rnodes) return;
    const utils::AABB view{camera.x, camera.y, camera.x + viewport.width, camera.y + viewport.height};
    for (const auto& node : *rnodes) {
        const auto& sprite = *node->display;
        if (!shown(sprite) || !sprite.drawable) continue;
        const auto& t = *node->transform;
        const double halfW = sprite.drawable->rect.width / 2, halfH = sprite.drawable->rect.height / 2;
        // The box is centred on the transform. With the camera at x 0, a sprite 64 wide at x -32
        // spans -64 to 0, touches the view's edge and stays; at x -33 it ends at -1 and is
        // dropped.
        const utils::AABB box{t.x - halfW, t.y - halfH, t.x + halfW, t.y + halfH};
        if (!box.overlap(view) && !sprite.viewportSpace && !sprite.forceDraw) continue;
        node->asset = sprite.drawable->asset;
        listNode(node, true);
    }
}

void ViewportSystem::renderMethod_none(const Transform& camera, Viewport& viewport,
                                       const EntityPtr& viewportEntity) {
    beginPicture(camera, viewport);
    // Goes through the whole node list once per layer, so lower layers are drawn first; within a
    // layer the node list's order stands. Only the number of layers comes from spriteList, so no
    // culling variant has to fill it first.
    if (rnodes)
        for (int layer = 0; layer < static_cast<int>(spriteList.size()); ++layer)
            for (const auto& node : *rnodes) {
                const auto& sprite = *node->display;
                if (SpriteRendererSystem::checkRenderLayer(sprite.layer ? sprite.layer->value() : 0) == layer)
                    SpriteRendererSystem::draw(node->entity, viewportEntity);
            }
    endPicture();
}

void ViewportSystem::renderMethod_fromAABB(const Transform& camera, Viewport& viewport,
                                           const EntityPtr& viewportEntity) {
    beginPicture(camera, viewport);
    SpriteRendererSystem::resetBatch();
    SpriteRendererSystem::drawCalls = 0;
    SpriteRendererSystem::drawBatches = 0;
    for (std::size_t layer = 0; layer < spriteList.size(); ++layer) {
        // Each layer starts and ends its own batch, so that sprites of two layers are never
        // gathered together and the layer order holds.
        SpriteRendererSystem::resetBatch();
        auto& list = spriteList[layer];
        for (int i = 0; i < spriteListLength[layer]; ++i) {
            SpriteRendererSystem::addItemToBatch(list[i], viewportEntity, camera);
            list[i].clear();
        }
        SpriteRendererSystem::endBatch(viewportEntity, camera);
    }
    endPicture();
}

void ViewportSystem::renderMethod_Y_sort(const Transform& camera, Viewport& viewport,
                                         const EntityPtr& viewportEntity) {
    beginPicture(camera, viewport);
    for (auto& list : spriteList) {
        // Empty entries carry the largest key and so end up last.
        utils::combSort(std::span(list), list.size(), [](const SpriteListEntry& e) { return e.y; });
        // Smaller y is drawn first, so with y downward a sprite at 120 covers one at 90. The node
        // test, not the layer's count, tells used entries from empty ones, so each entry has to be
        // cleared once drawn or the next picture would draw it again.
        for (auto& entry : list) {
            if (entry.node) SpriteRendererSystem::draw(entry.node->entity, viewportEntity);
            entry.clear();
        }
    }
    endPicture();
}

}  // namespace brenvale::systems
