#pragma once

#include <memory>
#include <vector>

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "platform/gpu/Context.h"
#include "platform/gpu/IndexBuffer.h"
#include "platform/gpu/SpriteProgram.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/VertexBuffer.h"

// The sprite renderer's run-long state shared by its source files; not for other code.
namespace brenvale::systems::spriteRendererState {

// The program and buffers, made once per GPU context.
struct Gpu {
    Gpu();

    platform::gpu::SpriteProgram program;
    platform::gpu::IndexBuffer batchIndices;
    platform::gpu::VertexBuffer batchPositions;
    platform::gpu::VertexBuffer batchUvas;
    platform::gpu::IndexBuffer quadIndices;
    platform::gpu::VertexBuffer quadPositions;
    platform::gpu::VertexBuffer quadUvas;
};

// The quads queued for one draw: positions (x, y, 0) in world units and (u, v, alpha) per
// corner, four corners a quad.
struct Batch {
    std::shared_ptr<platform::gpu::Texture> texture;
    int count = 0;
    std::shared_ptr<components::Transform> lastTransform;
    std::shared_ptr<components::SpriteRenderer> lastSprite;
    std::vector<float> positions;
    std::vector<float> uvas;
};

// The GPU resources of the current context, or nullptr before any context was given.
Gpu* gpu();
// Makes the resources for the context unless they were made for it already.
void useContext(const std::shared_ptr<platform::gpu::Context>& context);

Batch& batch();

// Quads drawn since the layered pass last handed the draws to the driver.
int& quadsNotHandedOver();

}  // namespace brenvale::systems::spriteRendererState
