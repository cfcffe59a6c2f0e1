#include "brenvale/systems/SpriteRendererState.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "brenvale/systems/SpriteRendererSystem.h"
#include "platform/gpu/Context.h"

namespace brenvale::systems::spriteRendererState {

namespace {

constexpr int batchIndexCount = 6 * SpriteRendererSystem::maxBatchQuads;
constexpr int batchVertexCount = 4 * SpriteRendererSystem::maxBatchQuads;

struct Resources {
    std::weak_ptr<platform::gpu::Context> context;
    std::unique_ptr<Gpu> gpu;
};

// Every set of GPU resources ever made, the current one last. They are never destroyed:
// once their context is gone their names mean nothing, and deleting them under a newer
// context would delete that context's objects of the same names. A new context comes only
// with a new window, so this holds one set in a run of the game.
std::vector<Resources>& resources() {
    static auto* const all = std::make_unique<std::vector<Resources>>().release();
    return *all;
}

}  // namespace

Gpu::Gpu()
    : batchIndices(batchIndexCount),
      batchPositions(batchVertexCount, 3),
      batchUvas(batchVertexCount, 3),
      quadIndices(6),
      quadPositions(4, 3),
      quadUvas(4, 3) {
    std::array<std::uint16_t, batchIndexCount> indices{};
    for (int q = 0; q < SpriteRendererSystem::maxBatchQuads; ++q) {
        const auto first = static_cast<std::uint16_t>(4 * q);
        const std::array<std::uint16_t, 6> quad{first,
                                                std::uint16_t(first + 1),
                                                std::uint16_t(first + 2),
                                                std::uint16_t(first + 2),
                                                std::uint16_t(first + 3),
                                                first};
        std::copy(quad.begin(), quad.end(), indices.begin() + 6 * q);
    }
    batchIndices.upload(indices);
    quadIndices.upload(std::array<std::uint16_t, 6>{0, 1, 2, 2, 3, 0});
}

Gpu* gpu() {
    auto& all = resources();
    return all.empty() || all.back().context.expired() ? nullptr : all.back().gpu.get();
}

void useContext(const std::shared_ptr<platform::gpu::Context>& context) {
    if (!context) return;
    auto& all = resources();
    if (!all.empty() && all.back().context.lock() == context) return;
    all.push_back({context, std::make_unique<Gpu>()});
    context->setProgram(all.back().gpu->program.program());
}

Batch& batch() {
    static Batch b{nullptr,
                   0,
                   nullptr,
                   nullptr,
                   std::vector<float>(3 * batchVertexCount),
                   std::vector<float>(3 * batchVertexCount)};
    return b;
}

int& quadsNotHandedOver() {
    static int quads = 0;
    return quads;
}

}  // namespace brenvale::systems::spriteRendererState
