/*
 * Moves the first camera by the held arrow keys and then draws the frame through it. The private
 * viewport system exists from addToEngine to removeFromEngine, and cameras are prepared by it as
 * they arrive; update does nothing until there are both an input node and a camera.
 */
#include "brenvale/systems/ViewportControlsSystem.h"

#include "brenvale/BrenApp.h"
#include "brenvale/systems/ViewportSystem.h"

namespace brenvale::systems {

ViewportControlsSystem::ViewportControlsSystem() = default;
ViewportControlsSystem::~ViewportControlsSystem() = default;

void ViewportControlsSystem::addToEngine(platform::ecs::Engine& engine) {
    // Made before the camera list is taken: cameras already there are instantiated by it.
    viewportSystem = std::make_unique<ViewportSystem>(BrenApp::container, BrenApp::config);
    SubscribingSystem::addToEngine(engine);
    cnodes = engine.getNodeList<node::InputNode>();
}

void ViewportControlsSystem::removeFromEngine(platform::ecs::Engine& engine) {
    // Goes first: releasing the list reports each camera to nodeRemoved, which still uses the
    // viewport system.
    SubscribingSystem::removeFromEngine(engine);
    cnodes.reset();
    viewportSystem.reset();
}

void ViewportControlsSystem::nodeAdded(const NodePtr& node) {
    if (viewportSystem) viewportSystem->instantiateViewport(*node->viewport);
}

void ViewportControlsSystem::nodeRemoved(const NodePtr& node) {
    if (viewportSystem) viewportSystem->deinstantiateViewport(*node->viewport);
}

void ViewportControlsSystem::update(double) {
    if (!nodes || !cnodes || !viewportSystem) return;
    const auto input = cnodes->head();
    const auto camera = nodes->head();
    if (!input || !camera) return;
    const auto& keys = input->inputHandler->keys;
    // Yields 0 or 1, so opposite keys held together cancel out.
    const auto held = [&](int code) { return keys[code] > 0 ? 1 : 0; };
    const double step = held(keyShift) ? 31 : 1;
    camera->transform->x += step * (held(keyRight) - held(keyLeft));
    camera->transform->y += step * (held(keyDown) - held(keyUp));
    viewportSystem->display(*camera->transform, *camera->viewport, camera->entity);
}

}  // namespace brenvale::systems
