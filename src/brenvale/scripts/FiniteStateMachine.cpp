#include "brenvale/scripts/FiniteStateMachine.h"

#include <algorithm>

#include "brenvale/BrenApp.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/TickProvider.h"

namespace brenvale::scripts {

using platform::reflect::Method;

FiniteStateMachine::~FiniteStateMachine() {
    leaveTick();
}

void FiniteStateMachine::init(MonoBehaviour& parent, const std::string& state) {
    transferTable_ = std::make_shared<TransferTable>();
    parent_ = &parent;
    setState(state);
    if (!parent_) return;  // the entry handler stopped the machine again

    const std::shared_ptr<utils::TickProvider> tick = BrenApp::tickProvider;
    if (tick_.lock() != tick) leaveTick();
    if (!tick) return;
    // A machine already on the tick keeps its place: the signal ignores a present listener.
    tick->tick.add(platform::ecs::ListenerKey(this), [this](double elapsed) { update(elapsed); });
    tick_ = tick;
}

void FiniteStateMachine::destruct() {
    parent_ = nullptr;
    state_.clear();
    onTick_ = nullptr;
    onExit_ = nullptr;
    leaveTick();
    transferTable_.reset();
}

void FiniteStateMachine::setState(const std::string& state) {
    const std::string next = state;  // the argument may be state_ itself
    if (!parent_ || !transitionAllowed(next)) return;
    MonoBehaviour& parent = *parent_;
    // A handler may drop the last owner of its script; the script must outlive the call.
    const auto alive = parent.weak_from_this().lock();

    if (const Method* exit = onExit_) (*exit)(parent);
    if (parent_ != &parent) return;  // the exit handler stopped the machine

    prevState_ = state_;
    state_ = next;
    const platform::reflect::ClassInfo& cls = parent.classInfo();
    onTick_ = cls.method("FSM_U_" + next);
    onExit_ = cls.method("FSM_E_" + next);
    if (const Method* entry = cls.method("FSM_I_" + next)) (*entry)(parent);
}

void FiniteStateMachine::update(double) {
    if (!parent_ || !onTick_ || !parent_->bEnabled()) return;
    MonoBehaviour& parent = *parent_;
    const auto alive = parent.weak_from_this().lock();
    (*onTick_)(parent);
}

bool FiniteStateMachine::transitionAllowed(const std::string& to) const {
    if (!transferTable_) return true;
    const auto from = transferTable_->find(to);
    if (from == transferTable_->end()) return true;
    return std::find(from->second.begin(), from->second.end(), state_) != from->second.end();
}

void FiniteStateMachine::leaveTick() {
    if (const auto tick = tick_.lock()) tick->tick.remove(platform::ecs::ListenerKey(this));
    tick_.reset();
}

}  // namespace brenvale::scripts
