/*
 * Ties a child entity to a parent found by editor id. Each frame a node with a link is moved by
 * follow, and one that has not searched yet goes through search. That search records the child's
 * offset, and its scale at that moment, in the parent component; follow computes from these
 * records and the parent's present state, so the results do not pile up from frame to frame.
 */
#include "game/systems/gui/ParentSystem.h"

#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "game/systems/gui/ChildCollector.h"

namespace game::systems::gui {

using brenvale::components::Behaviour;
using brenvale::components::EditorProperties;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;

void ParentSystem::nodeAdded(const NodePtr& node) {
    // The child's own opacity, taken before follow starts to overwrite alpha with the product.
    node->parent->dAlpha = node->display->alpha;
}

void ParentSystem::nodeRemoved(const NodePtr& node) {
    // Lets the child search again if it comes back, perhaps to a different parent.
    node->parent->inited = false;
    node->parent->link = nullptr;
}

void ParentSystem::update(double) {
    if (!nodes) return;
    for (const auto node : *nodes) {
        if (node->parent->link)
            follow(*node);
        else if (!node->parent->inited)
            search(*node);
    }
}

void ParentSystem::search(Node& node) const {
    auto& parent = *node.parent;
    // Set before the outcome is known, so a failed search is not repeated and the entity list is
    // not walked every frame.
    parent.inited = true;
    if (parent.parent_id.empty() || !engine()) return;
    for (const auto& candidate : engine()->entities()) {
        if (candidate == node.entity) continue;  // a self-link would compound its own scale every frame
        const auto props = candidate->get<EditorProperties>();
        if (!props || props->id != parent.parent_id) continue;
        const auto parentTransform = candidate->get<Transform>();
        // An entity with the right id but without these components does not end the search; a
        // later one may still match.
        if (!parentTransform || !candidate->has<SpriteRenderer>()) continue;

        parent.link = candidate;
        parent.dX = node.transform->x - parentTransform->x;
        parent.dY = node.transform->y - parentTransform->y;
        parent.oScaleX = node.transform->scale_x;
        parent.oScaleY = node.transform->scale_y;
        // A child without an editor id has no key to be kept under.
        const auto childProps = node.entity->get<EditorProperties>();
        const auto behaviour = parent.link->get<Behaviour>();
        // The cast gives null for a script that does not collect children, and the link then
        // stands without telling it.
        if (childProps && behaviour)
            if (auto* const collector = dynamic_cast<ChildCollector*>(behaviour->script_class().get()))
                collector->addChild(childProps->id, node.entity);
        return;
    }
}

void ParentSystem::follow(Node& node) {
    auto& parent = *node.parent;
    const auto parentTransform = parent.link->get<Transform>();
    const auto parentSprite = parent.link->get<SpriteRenderer>();
    // The parent may have lost its components since the link was made.
    if (!parentTransform || !parentSprite) return;
    auto& t = *node.transform;
    // Starts from the stored opacity: 0.5 under a parent at 0.5 gives 0.25 in every frame, not
    // half of the last result.
    node.display->alpha = parent.dAlpha * parentSprite->alpha;
    const bool scaled = parent.bInheritScale;
    // With the parent at x 100 and dX 30, a parent scale of 2 puts the child at 160, or at 130
    // when scale is not inherited. The position is rewritten each frame, so a move made to the
    // child elsewhere does not last.
    t.x = parentTransform->x + parent.dX * (scaled ? parentTransform->scale_x : 1);
    t.y = parentTransform->y + parent.dY * (scaled ? parentTransform->scale_y : 1);
    if (scaled) {
        t.scale_x = parent.oScaleX * parentTransform->scale_x;
        t.scale_y = parent.oScaleY * parentTransform->scale_y;
    }
}

}  // namespace game::systems::gui
