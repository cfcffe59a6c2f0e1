/*
 * Makes one picture per camera: the view matrices are rebuilt from the camera's position, the
 * target is cleared, SpriteRendererSystem draws its layers and the result is presented. update
 * does this for the listed cameras, but display also works on an object that never joined an
 * engine, since it prepares the viewport itself. The sprite lists are statics shared by all
 * objects of the class and sized by the first one constructed.
 */
#include "brenvale/systems/ViewportSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/systems/RenderSettings.h"
#include "brenvale/systems/SpritePlacement.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "platform/gpu/Context.h"

namespace brenvale::systems {

std::vector<std::vector<SpriteListEntry>> ViewportSystem::spriteList;
std::vector<int> ViewportSystem::spriteListLength;

ViewportSystem::ViewportSystem(platform::host::Host* container, std::shared_ptr<utils::GameConfig> config)
    : config(config ? std::move(config) : BrenApp::config),
      container(container ? container : BrenApp::container) {
    if (spriteList.empty()) {
        const int layers = RenderSettings::current().renderLayers;
        spriteList.assign(layers, std::vector<SpriteListEntry>(variantListLength));
        spriteListLength.assign(layers, 0);
    }
    context = BrenApp::context;
    if (BrenApp::engine) rnodes = BrenApp::engine->getNodeList<node::SpriteRendererNode>();
}

void ViewportSystem::addToEngine(platform::ecs::Engine& engine) {
    if (!rnodes) rnodes = engine.getNodeList<node::SpriteRendererNode>();
    SubscribingSystem::addToEngine(engine);
}

void ViewportSystem::removeFromEngine(platform::ecs::Engine& engine) {
    for (auto& layer : spriteList)
        for (auto& entry : layer) entry.clear();
    SubscribingSystem::removeFromEngine(engine);
    rnodes.reset();
}

void ViewportSystem::nodeAdded(const NodePtr& node) {
    // The camera's own sprite marks it in the editor; the game never shows it.
    if (const auto sprite = node->entity->get<components::SpriteRenderer>()) sprite->visible = false;
    instantiateViewport(*node->viewport);
}

void ViewportSystem::nodeRemoved(const NodePtr& node) {
    deinstantiateViewport(*node->viewport);
}

void ViewportSystem::update(double time) {
    if (!bActive || !nodes) return;
    for (const auto& node : *nodes) display(*node->transform, *node->viewport, node->entity);
}

void ViewportSystem::instantiateViewport(Viewport& viewport) {
    // beginPicture comes through here for every picture, so this return keeps the projection from
    // being rebuilt; it stays as the render settings were at first use.
    if (viewport.instantiated()) return;
    const RenderSettings settings = RenderSettings::current();
    // Built first and moved in: clang cannot default-construct the nested struct inside std::optional.
    auto& m = viewport.matrices().emplace(Viewport::Matrices{});
    // With a width of 800 and a scale of 1 the factor is 0.0025, so 400 pixels from the centre
    // land on the clip edge at 1. The height's factor is negative because y grows downward in the
    // world and upward in clip space.
    m.mtxProj[0] = static_cast<float>(2 / settings.realWidth * settings.viewScale);
    m.mtxProj[5] = static_cast<float>(-2 / settings.realHeight * settings.viewScale);
    m.mtxProj[10] = static_cast<float>(1 / (zFar - zNear));
    m.mtxProj[11] = static_cast<float>(-zNear / (zFar - zNear));
    m.mtxProj[15] = 1;
    buildViewMatrices(0, 0, viewport);
}

void ViewportSystem::deinstantiateViewport(Viewport&) {}

// The viewport must already have its matrices; the optional is dereferenced unchecked.
void ViewportSystem::buildViewMatrices(double cameraX, double cameraY, Viewport& viewport) {
    auto& m = *viewport.matrices();
    const auto view = [&](Matrix4& out, double x, double y) {
        out = {};
        out[0] = 1;
        out[5] = 1;
        out[10] = -1;
        // The camera's position is the view's upper left corner, while clip space has its origin
        // in the centre, hence the half size. With a camera at 100 and a width of 640, world x 420
        // becomes 0 and 100 becomes −320.
        out[12] = static_cast<float>(-x - viewport.width / 2);
        out[13] = static_cast<float>(-y - viewport.height / 2);
        out[15] = 1;
    };
    view(m.mtxView, cameraX, cameraY);
    view(m.mtxViewNoTransform, 0, 0);
    multiply(m.mtxProj, m.mtxView, m.mtxViewProj);
    multiply(m.mtxProj, m.mtxViewNoTransform, m.mtxViewProjNoTransform);
}

void ViewportSystem::beginPicture(const Transform& camera, Viewport& viewport) {
    instantiateViewport(viewport);
    buildViewMatrices(camera.x, camera.y, viewport);
    if (context) context->clear(clearRed, clearGreen, clearBlue, 1);
}

void ViewportSystem::endPicture() {
    if (context) context->present();
}

void ViewportSystem::display(const Transform& camera, Viewport& viewport, const EntityPtr& viewportEntity) {
    beginPicture(camera, viewport);
    // Quads still queued from elsewhere are dropped, or they would be drawn into this camera's
    // picture. The counters restart here too, so they describe the latest camera only.
    SpriteRendererSystem::resetBatch();
    SpriteRendererSystem::drawCalls = 0;
    SpriteRendererSystem::drawBatches = 0;
    SpriteRendererSystem::render(viewportEntity);
    endPicture();
}

}  // namespace brenvale::systems
