#include "brenvale/systems/BehaviourSystem.h"

#include "brenvale/scripts/MonoBehaviour.h"

namespace brenvale::systems {

namespace {

// The script of a node, or nullptr when its Behaviour names none.
std::shared_ptr<scripts::MonoBehaviour> scriptOf(const node::BehaviourNode& node) {
    if (node.behaviour->scriptKey() == "none") return nullptr;
    return node.behaviour->script_class();
}

}  // namespace

void BehaviourSystem::update(double) {
    // A script may take the system out of the engine, which drops the list.
    const auto held = nodes;
    for (const NodePtr node : *held)
        if (const auto script = scriptOf(*node); script && script->bEnabled()) script->update();
}

void BehaviourSystem::disable() {
    bEnabled = false;
    setScriptsEnabled(false);
}

void BehaviourSystem::enable() {
    bEnabled = true;
    setScriptsEnabled(true);
}

void BehaviourSystem::nodeAdded(const NodePtr& node) {
    if (const auto script = scriptOf(*node)) script->init(node->entity);
}

void BehaviourSystem::nodeRemoved(const NodePtr& node) {
    // Whatever the key says now, a script object that may have been started is stopped, so
    // that nothing of the engine can reach it after its entity left.
    if (const auto script = node->behaviour->script_class()) script->destruct();
}

void BehaviourSystem::setScriptsEnabled(bool value) {
    if (!nodes) return;
    const auto held = nodes;
    for (const NodePtr node : *held)
        if (const auto script = scriptOf(*node)) script->setBEnabled(value);
}

}  // namespace brenvale::systems
