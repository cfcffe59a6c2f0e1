/*
 * Checks the state machine of a script by itself: transitions, the transfer table, and its place
 * in the global tick. Scripts are enabled and their machines started by hand, with no entity or
 * script system involved. Changing state runs the exit handler of the old state and the entry
 * handler of the new at once; frame() runs the tick handler of the current one. Handlers are found
 * by name in the class description, and a missing one is simply skipped.
 */
#include <gtest/gtest.h>

#include "ScriptFixture.h"

namespace scripts_test {
namespace {

using TransferTable = FiniteStateMachine::TransferTable;

// Machines driven directly, outside any entity.
class MachineTest : public ScriptWorld {
protected:
    // Does by hand what a test needs before a machine will tick: enables the script, then starts
    // the machine, which enters `state` at once.
    std::shared_ptr<Probe> started(const std::string& name, const std::string& state = "idle") {
        auto p = probe(name);
        p->setBEnabled(true);
        p->machine().init(*p, state);
        return p;
    }
    // The engine's own update is one of the listeners, so the count is 1 with no machine running.
    std::size_t tickListeners() const { return BrenApp::tickProvider->tick.numListeners(); }
};

TEST_F(MachineTest, TransitionRunsExitThenEntryAndKeepsThePreviousState) {
    const auto p = started("a");
    p->machine().setState("walk");

    // Nothing follows "<" in the first entry because a machine just started has no previous state.
    EXPECT_EQ(log_, (Log{"a:I_idle<", "a:E_idle", "a:I_walk"}));
    EXPECT_EQ(p->machine().state(), "walk");
    EXPECT_EQ(p->machine().prevState(), "idle");
}

// A change to the same state is a full transition: exit, entry, and the state becomes its own
// predecessor.
TEST_F(MachineTest, SettingTheCurrentStateAgainRunsBothHandlersAgain) {
    const auto p = started("a");
    log_.clear();
    p->machine().setState(p->machine().state());

    EXPECT_EQ(log_, (Log{"a:E_idle", "a:I_idle<idle"}));
    EXPECT_EQ(p->machine().prevState(), "idle");
}

TEST_F(MachineTest, StateWithoutHandlersIsEnteredAndTicksNothing) {
    const auto p = started("a");
    p->machine().setState("ghost");
    log_.clear();
    frame();
    p->machine().setState("walk");

    EXPECT_EQ(p->machine().state(), "walk");
    EXPECT_EQ(p->machine().prevState(), "ghost");
    // Neither the frame in "ghost" nor leaving it logs anything; only the entry to "walk" does.
    EXPECT_EQ(log_, (Log{"a:I_walk"}));
}

// The table maps a target state to the states it may be entered from. A target without a list is
// open to all, whereas an empty list closes it.
TEST_F(MachineTest, TransferTableAllowsOnlyListedPredecessors) {
    struct Case {
        const char* what;
        TransferTable table;
        bool allowed;
    };
    const Case cases[] = {
        {"empty table", {}, true},
        {"no list for the target", {{"idle", {"walk"}}}, true},
        {"current state listed", {{"walk", {"run", "idle"}}}, true},
        {"current state not listed", {{"walk", {"run"}}}, false},
        {"empty list", {{"walk", {}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        const auto p = started("a");
        // Set after the start, so only the change from "idle" to "walk" is tested against it.
        p->machine().setTransferTable(std::make_shared<TransferTable>(c.table));
        log_.clear();
        p->machine().setState("walk");

        EXPECT_EQ(p->machine().state(), c.allowed ? "walk" : "idle");
        // A refused transition runs no handler and leaves the previous state alone.
        EXPECT_EQ(p->machine().prevState(), c.allowed ? "idle" : "");
        // An allowed change logs two entries, the exit from "idle" and the entry to "walk".
        EXPECT_EQ(log_.size(), c.allowed ? 2u : 0u);
        p->machine().destruct();
    }
}

TEST_F(MachineTest, StoppedOrNeverStartedMachineIgnoresEverything) {
    auto p = probe("a");
    p->setBEnabled(true);
    FiniteStateMachine& m = p->machine();
    // Before init() the machine has no parent, and a change leaves the state empty.
    m.setState("walk");
    EXPECT_EQ(m.state(), "");
    EXPECT_EQ(m.parent(), nullptr);

    m.init(*p, "idle");
    EXPECT_NE(m.transferTable(), nullptr);
    m.setState("walk");
    m.destruct();
    m.destruct();  // harmless
    log_.clear();
    // After the stop a change is ignored again, just as before the first start.
    m.setState("idle");
    frame();

    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(m.state(), "");
    // The last transition went from "idle" to "walk"; stopping clears the state but not this.
    EXPECT_EQ(m.prevState(), "idle");  // left as it was
    EXPECT_EQ(m.parent(), nullptr);
    EXPECT_EQ(m.transferTable(), nullptr);
    // Stopping twice has taken the machine off the tick and left the engine's listener in place.
    EXPECT_EQ(tickListeners(), 1u);  // only the engine's update
}

TEST_F(MachineTest, TickRunsTheCurrentStatesHandlerOnlyWhileTheParentIsEnabled) {
    const auto p = started("a");
    log_.clear();
    frame();
    p->setBEnabled(false);
    frame();
    p->machine().setState("walk");  // entry and exit still run
    frame();
    p->setBEnabled(true);
    frame();

    // Of the four frames only the first and last log a tick. The two while disabled log none,
    // though the change between them runs both handlers.
    EXPECT_EQ(log_, (Log{"a:U_idle", "a:E_idle", "a:I_walk", "a:U_walk"}));
}

// The joining order is a, b, c. Starting "a" again does not move it, but stopping and starting "b"
// does, which gives a, c, b.
TEST_F(MachineTest, MachinesTickInTheOrderTheyJoinedTheTick) {
    const auto a = started("a");
    const auto b = started("b");
    const auto c = started("c");
    a->machine().init(*a, "idle");  // a second start keeps a's place
    b->machine().destruct();
    b->machine().init(*b, "idle");  // after a stop the machine goes to the end
    log_.clear();
    frame();

    EXPECT_EQ(log_, (Log{"a:U_idle", "c:U_idle", "b:U_idle"}));
}

TEST_F(MachineTest, MachineStoppedDuringATickIsNotCalledAgainInIt) {
    const auto a = started("a");
    const auto b = started("b");
    // "a" joined first, so it stops "b" before b's turn in the same tick.
    a->onTick = [&] { b->machine().destruct(); };
    log_.clear();
    frame();

    EXPECT_EQ(log_, (Log{"a:U_idle"}));
}

TEST_F(MachineTest, MachineStartedDuringATickFirstTicksOnTheNext) {
    const auto a = started("a");
    auto b = probe("b");
    b->setBEnabled(true);
    a->onTick = [&] {
        // The handler runs in both frames; parent() is null only until the first start, so "b" is
        // not started again.
        if (!b->machine().parent()) b->machine().init(*b, "idle");
    };
    log_.clear();
    frame();
    // The entry handler runs at once inside the tick, while b's first tick handler waits for the
    // next frame.
    EXPECT_EQ(log_, (Log{"a:U_idle", "b:I_idle<"}));
    log_.clear();
    frame();
    EXPECT_EQ(log_, (Log{"a:U_idle", "b:U_idle"}));
}

TEST_F(MachineTest, DroppedScriptTakesItsMachineOffTheTick) {
    auto a = started("a");
    // One for the engine and one for the machine of "a".
    EXPECT_EQ(tickListeners(), 2u);
    a.reset();
    EXPECT_EQ(tickListeners(), 1u);
    // A frame after the drop would call into the destroyed machine if it were still listening.
    frame();
}

TEST_F(MachineTest, StateHandlersAreRegisteredOnlyWhereTheClassHasThem) {
    const ClassInfo& cls = Probe::staticClass();
    for (const char* name :
         {"FSM_I_init", "FSM_E_init", "FSM_I_idle", "FSM_U_idle", "FSM_E_idle", "FSM_I_walk", "FSM_U_walk"})
        EXPECT_NE(cls.method(name), nullptr) << name;
    // Probe has no such handlers, so the lookup gives null and does not fail.
    for (const char* name : {"FSM_U_init", "FSM_E_walk"}) EXPECT_EQ(cls.method(name), nullptr) << name;
    // A subclass finds its base's handlers.
    EXPECT_NE(Stayer::staticClass().method("FSM_U_idle"), nullptr);
}

}  // namespace
}  // namespace scripts_test
