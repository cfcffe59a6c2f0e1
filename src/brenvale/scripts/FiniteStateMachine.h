#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/ClassInfo.h"

namespace brenvale::utils {
class TickProvider;
}

namespace brenvale::scripts {

class MonoBehaviour;

// A script's state machine. Its states are methods of the script named "FSM_I_" (entry),
// "FSM_U_" (every tick) and "FSM_E_" (exit) followed by the state name, found in the
// script's class record; a state without some of them simply skips those.
class FiniteStateMachine {
public:
    // State name -> the states a transition into it may come from.
    using TransferTable = std::map<std::string, std::vector<std::string>>;

    FiniteStateMachine() = default;
    FiniteStateMachine(const FiniteStateMachine&) = delete;
    FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;
    // Leaves the frame tick: a machine never outlives its place on it.
    ~FiniteStateMachine();

    // Starts the machine: a new empty transfer table, the parent, the transition into the state,
    // then a place at the end of the frame tick (kept if the machine is on it already).
    void init(MonoBehaviour& parent, const std::string& state);
    // Stops the machine; the previous state stays. Harmless when stopped.
    void destruct();

    // The current state; empty for none.
    const std::string& state() const { return state_; }
    // A transition: exit handler of the current state, then prevState and state, then the
    // entry handler. Nothing happens while stopped or when the transfer table refuses it.
    void setState(const std::string& state);
    const std::string& prevState() const { return prevState_; }

    // None while stopped.
    const std::shared_ptr<TransferTable>& transferTable() const { return transferTable_; }
    void setTransferTable(std::shared_ptr<TransferTable> table) { transferTable_ = std::move(table); }

    // The per-tick step: the current state's tick handler, while the parent is enabled.
    void update(double elapsed);

    // Stored only.
    bool bDebug() const { return bDebug_; }
    void setBDebug(bool value) { bDebug_ = value; }

    // The script the machine runs on; nullptr while stopped.
    MonoBehaviour* parent() const { return parent_; }

private:
    bool transitionAllowed(const std::string& to) const;
    void leaveTick();

    MonoBehaviour* parent_ = nullptr;  // the parent owns the machine
    std::string state_;
    std::string prevState_;
    std::shared_ptr<TransferTable> transferTable_;
    bool bDebug_ = false;
    // Handlers of the current state, resolved once per transition so that a tick builds no names.
    const platform::reflect::Method* onTick_ = nullptr;
    const platform::reflect::Method* onExit_ = nullptr;
    std::weak_ptr<utils::TickProvider> tick_;
};

}  // namespace brenvale::scripts
