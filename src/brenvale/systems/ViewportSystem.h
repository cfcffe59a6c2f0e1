#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/node/SpriteRendererNode.h"
#include "brenvale/node/ViewportNode.h"
#include "brenvale/systems/SpriteListEntry.h"
#include "brenvale/systems/SubscribingSystem.h"

namespace platform::gpu {
class Context;
}
namespace platform::host {
class Host;
}
namespace brenvale::utils {
class GameConfig;
}

namespace brenvale::systems {

// Draws the picture once per camera per frame: builds the camera's view and projection,
// clears the back buffer, has the sprite renderer draw every layer, and presents.
//
// Camera convention: world units, y downward. The view centre is the camera transform's
// (x + width / 2, y + height / 2) and the projection always maps the render size onto the
// whole back buffer, so with the default viewport size the camera transform is the world
// point at the picture's top-left corner. Only the camera's x and y take part.
//
// It also carries named drawing and culling variants ("renderMethod_" / "cullingMethod_" +
// the name a RenderMethod or CullingMethod holds); the frame never calls them.
class ViewportSystem : public SubscribingSystem<node::ViewportNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Transform = components::Transform;
    using Viewport = components::Viewport;
    using RenderVariant = void (ViewportSystem::*)(const Transform&, Viewport&, const EntityPtr&);
    using CullingVariant = void (ViewportSystem::*)(const Transform&, Viewport&);

    static constexpr int variantListLength = 300;
    static constexpr double zNear = 1;
    static constexpr double zFar = -1;
    // The background, a dark blue-grey.
    static constexpr float clearRed = 0.0862f, clearGreen = 0.0823f, clearBlue = 0.1176f;

    // Builds the variant lists if they do not exist yet, takes BrenApp::context and the
    // engine's sprite node list; no container or configuration stands for the application's.
    // Also made without adding it to an engine, to draw an
    // editor camera or to list the variant names.
    explicit ViewportSystem(platform::host::Host* container = nullptr,
                            std::shared_ptr<utils::GameConfig> config = nullptr);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    // A whole drawing pass for each camera, in the node list's order; nothing while inactive.
    void update(double time) override;

    // Makes the viewport's matrices unless it has them: a viewport keeps its projection, and
    // with it the screen fit of the time, for the whole run.
    void instantiateViewport(Viewport& viewport);
    void deinstantiateViewport(Viewport& viewport);
    // Rebuilds the view matrices, clears, draws every layer, presents.
    void display(const Transform& camera, Viewport& viewport, const EntityPtr& viewportEntity);

    // Culling variants fill the variant lists that renderMethod_fromAABB and renderMethod_Y_sort read.
    void cullingMethod_none(const Transform& camera, Viewport& viewport);
    void cullingMethod_AABB(const Transform& camera, Viewport& viewport);
    void renderMethod_none(const Transform& camera, Viewport& viewport, const EntityPtr& viewportEntity);
    void renderMethod_fromAABB(const Transform& camera, Viewport& viewport, const EntityPtr& viewportEntity);
    void renderMethod_Y_sort(const Transform& camera, Viewport& viewport, const EntityPtr& viewportEntity);

    // The variant of that name (without its prefix), or nullptr.
    static RenderVariant renderVariant(std::string_view name);
    static CullingVariant cullingVariant(std::string_view name);
    // The variant names without their prefix, sorted as text.
    static std::vector<std::string> renderMethodNames();
    static std::vector<std::string> cullingMethodNames();

    bool bActive = true;
    std::shared_ptr<utils::GameConfig> config;
    platform::host::Host* container;
    // Read by the variants only.
    std::shared_ptr<platform::ecs::NodeList<node::SpriteRendererNode>> rnodes;
    std::shared_ptr<platform::gpu::Context> context;

    // Per layer, variantListLength entries, and the count in use; for the variants only.
    static std::vector<std::vector<SpriteListEntry>> spriteList;
    static std::vector<int> spriteListLength;

private:
    void nodeAdded(const NodePtr& node) override;
    void nodeRemoved(const NodePtr& node) override;
    void buildViewMatrices(double cameraX, double cameraY, Viewport& viewport);
    // Steps of the drawing variants.
    void beginPicture(const Transform& camera, Viewport& viewport);
    void endPicture();
    void listNode(const std::shared_ptr<node::SpriteRendererNode>& node, bool withTexture);
};

}  // namespace brenvale::systems
