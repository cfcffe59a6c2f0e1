#include "brenvale/systems/AnimationSystem.h"

#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/utils/AssetManager.h"

namespace brenvale::systems {

namespace {

using objects::AnimController;
using objects::AnimLabel;

// The label met first in the sprite sheet; any label when the controller kept no order.
const std::string* firstLabel(const AnimController& controller) {
    for (const auto& name : controller.labelsLDS)
        if (controller.labels.contains(name)) return &name;
    return controller.labels.empty() ? nullptr : &controller.labels.begin()->first;
}

}  // namespace

void AnimationSystem::nodeAdded(const NodePtr& node) {
    Animation& animation = *node->animation;
    if (!animation.animator) {
        const auto& drawable = node->display->drawable;
        if (drawable && BrenApp::assetManager)
            animation.animator = BrenApp::assetManager->getAnimControllers(drawable->asset);
        animation.framerate = defaultFramerate;
        animation.bLoop = true;
        animation.bPaused = false;
    }
    if (!animation.animatorState) animation.animatorState = std::make_shared<objects::AnimControllerState>();
    auto& state = *animation.animatorState;
    if (animation.animator) {
        if (const AnimLabel* label = animation.animator->label(state.label)) {
            if (state.frame > label->lastFrame || state.frame < 0) state.frame = 0;
        } else if (const std::string* first = firstLabel(*animation.animator)) {
            state.label = *first;
            state.frame = 0;
        }
    }
    state.time = 0;
    Animation* const target = &animation;  // the signal lives in the component it points at
    animation.switchSignal.add(
        this, [target](const auto&, const std::string& command) { switchCommand(*target, command); });
}

void AnimationSystem::nodeRemoved(const NodePtr& node) {
    node->animation->switchSignal.remove(this);
}

void AnimationSystem::update(double) {
    if (!bActive || !nodes) return;
    for (const auto& node : *nodes) step(*node);
}

void AnimationSystem::step(node::AnimationNode& node) {
    const Animation& animation = *node.animation;
    if (!animation.animator || animation.animator->labels.empty() || !animation.animatorState) return;
    if (!animation.bPaused) advance(node);
    show(node);
}

void AnimationSystem::advance(node::AnimationNode& node) {
    Animation& animation = *node.animation;
    // Held here: an end listener may drop the component's state for another one.
    const auto state = animation.animatorState;
    const AnimLabel* label = animation.animator->label(state->label);
    if (!label) return;
    state->time += BrenApp::timeStep;
    // Comparisons with an unset frame duration fail, so such an animation stands still; so
    // does one of duration 0 or less, which would otherwise advance without end.
    if (!(state->time > animation.framerate && animation.framerate > 0)) return;
    // In doubles: a tiny duration must not overflow the frame number.
    const double next = state->frame + std::floor(state->time / animation.framerate);
    if (next <= label->lastFrame) {
        state->frame = static_cast<int32_t>(next);
    } else if (animation.bLoop) {
        state->frame = 0;
    } else {
        state->frame = label->lastFrame;
        animation.bPaused = true;
        state->endAnimSignal.dispatch(node.entity, state->label);
    }
    // From the state and duration as the listeners left them: playAnim has set time to 0.
    const auto& now = animation.animatorState;
    if (now && animation.framerate > 0) {
        const double periods = now->time / animation.framerate;
        now->time = (periods - std::floor(periods)) * animation.framerate;
    }
}

// Every frame, paused or not, so that a label started while paused shows at once.
void AnimationSystem::show(node::AnimationNode& node) {
    const Animation& animation = *node.animation;
    if (!animation.animator || !animation.animatorState) return;
    const auto& state = *animation.animatorState;
    const AnimLabel* label = animation.animator->label(state.label);
    if (!label || state.frame < 0) return;
    const auto index = static_cast<std::size_t>(state.frame);
    node.display->drawable = index < label->drawables.size() ? label->drawables[index] : nullptr;
}

void AnimationSystem::playAnim(Animation& animation, const std::string& label, bool loop, double framerate) {
    if (!animation.animator || !animation.animator->label(label)) return;
    if (!animation.animatorState) animation.animatorState = std::make_shared<objects::AnimControllerState>();
    auto& state = *animation.animatorState;
    state.time = 0;
    state.label = label;
    state.frame = 0;
    animation.bLoop = loop;
    animation.bPaused = false;
    if (framerate > 0)
        animation.framerate = framerate;
    else if (framerate == -1)
        animation.framerate = defaultFramerate;
}

void AnimationSystem::switchCommand(Animation& animation, const std::string& command) {
    if (command == components::switchCommand::onOff) {
        animation.bPaused = !animation.bPaused;
    } else if (command == components::switchCommand::idleOff) {
        const bool playingOff = animation.animatorState && animation.animatorState->label == "off";
        playAnim(animation, playingOff ? "idle" : "off", true, animation.framerate);
    }
}

}  // namespace brenvale::systems
