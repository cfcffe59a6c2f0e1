/*
 * Turns the pointer record into presses on clickables. Each pass of update tests the nodes against
 * the pointer, keeps the best hit in topMost_, and on the first frame of a press hands it to
 * changeState, which filters by state and dispatches the signal. The input list comes from the
 * engine in addToEngine and is dropped on removal; without it, or with it empty, update does
 * nothing.
 */
#include "game/systems/ui/ClickableSystem.h"

#include "brenvale/utils/MathOperations.h"

namespace game::systems::ui {

using components::ui::Clickable;

std::weak_ptr<platform::ecs::Entity> ClickableSystem::topMost_;

void ClickableSystem::addToEngine(platform::ecs::Engine& engine) {
    inputNodes = engine.getNodeList<brenvale::node::InputNode>();
    SubscribingSystem::addToEngine(engine);
}

void ClickableSystem::removeFromEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::removeFromEngine(engine);
    inputNodes = nullptr;
}

void ClickableSystem::nodeAdded(const NodePtr& node) {
    // A clickable that enters the engine starts idle, whatever state it held before.
    node->clickable->state = Clickable::kOut;
}

bool ClickableSystem::hitTest(const Node& node, double px, double py) {
    const auto& sprite = *node.display;
    if (sprite.alpha <= 0 || !sprite.drawable) return false;
    const auto& drawable = *sprite.drawable;
    const auto& t = *node.transform;
    const double w = drawable.rect.width * t.scale_x;
    const double h = drawable.rect.height * t.scale_y;
    // The offset is scaled but not turned: the box turns about its own centre.
    const double cx = t.x + drawable.offset.x * t.scale_x + w * 0.5;
    // With t.y 100, offset.y -20, a height of 40 and scale_y 2, h is 80 and the centre lies at 100
    // - 40 + 40 = 100.
    const double cy = t.y + drawable.offset.y * t.scale_y + h * 0.5;
    constexpr double r = kFingerReach;
    // A pointer 8 to the left of an upright box 100 wide and 50 high, at mid-height, still hits:
    // the points at px + r lie 2 inside.
    const double points[5][2] = {
        {px, py}, {px + r, py + r}, {px - r, py - r}, {px + r, py - r}, {px - r, py + r}};
    for (const auto& p : points)
        if (brenvale::utils::MathOperations::pointInOBB(p[0], p[1], cx, cy, t.rotation, w, h)) return true;
    return false;
}

void ClickableSystem::update(double) {
    if (!bActive || !nodes || !inputNodes) return;
    const auto input = inputNodes->head();
    if (!input) return;
    const auto& record = *input->inputHandler;
    const double timer = record.mouseDownTimer;
    // An unset timer (NaN) fails both comparisons: before the first press the pass runs.
    if (!record.mouseIsDown && (timer == 0 || timer > 2)) return;

    // A sprite without a layer competes as layer 0.
    const auto layerOf = [](const Node& n) { return n.display->layer ? n.display->layer->value() : 0; };
    std::shared_ptr<Node> top;
    for (const auto node : *nodes) {
        // Sprites in viewport space are tested against the screen position of the pointer, the
        // others against its world position.
        const bool inView = node->display->viewportSpace;
        if (!hitTest(*node, inView ? record.mouseX : record.mouseWorldX,
                     inView ? record.mouseY : record.mouseWorldY))
            continue;
        // The highest layer wins; on equal layers the later clickable.
        if (!top || layerOf(*node) >= layerOf(*top)) top = node;
    }
    // Stored before the press is signalled, so a listener that asks for topMost gets the clickable
    // being pressed.
    if (top)
        topMost_ = top->entity;
    else
        topMost_.reset();
    // Dispatched after the loop, so a listener that adds or removes clickables does not disturb
    // the walk over the list.
    if (top && record.mouseIsDown && timer < 2) changeState(top->entity, "down");
}

void ClickableSystem::changeState(const EntityPtr& entity, const std::string& newState) {
    const auto clickable = entity ? entity->get<Clickable>() : nullptr;
    if (!clickable) return;
    // Since "down" is stored as "out", the equality test does not hold back the next press.
    if (clickable->state == Clickable::kOff || clickable->state == Clickable::kTransition ||
        clickable->state == newState)
        return;
    clickable->state = newState == "down" ? Clickable::kOut : newState;
    if (newState == "down")
        clickable->downSignal.dispatch(entity);
    else if (newState == Clickable::kOver)
        clickable->overSignal.dispatch(entity);
    else if (newState == Clickable::kOut)
        clickable->outSignal.dispatch(entity);
}

}  // namespace game::systems::ui
