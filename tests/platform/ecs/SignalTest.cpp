/*
 * Pins down the rules for listeners: they are called in the order added, known by a key, and may
 * change the signal while it is being dispatched. A key is an owner address, optionally with a tag
 * or a member function, and adding a key that is present does nothing. The tests log each call
 * with its argument and compare the whole sequence. Later ones let a handler throw, or destroy the
 * signal it was called from, and check what the running dispatch and the next one deliver.
 */
#include "platform/ecs/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using platform::ecs::ListenerKey;
using platform::ecs::Signal;

namespace {

// Listeners write "<name><argument>" to the log.
struct Fixture {
    Signal<int> signal;
    std::string log;
    // The handler keeps a pointer to this fixture, so the fixture must outlive the calls.
    std::function<void(int)> writes(const std::string& name) {
        return [this, name](int v) { log += name + std::to_string(v) + " "; };
    }
};

// The two methods pull the sum in opposite directions, so the result shows which were called and
// how often.
struct Counter {
    int sum = 0;
    void onValue(int v) { sum += v; }
    void onOther(int v) { sum -= v; }
};

}  // namespace

TEST(Signal, CallsInOrderAddedAndIgnoresListenersThatArePresent) {
    Fixture f;
    const int a = 0, b = 0;
    f.signal.add(&a, f.writes("a"));
    f.signal.add({&a, 1}, f.writes("t"));  // same owner, other tag: another listener
    f.signal.add(&b, f.writes("b"));
    f.signal.add(&a, f.writes("x"));  // present: ignored, the first handler stays
    f.signal.dispatch(1);
    EXPECT_EQ(f.log, "a1 t1 b1 ");
    EXPECT_EQ(f.signal.numListeners(), 3u);
}

TEST(Signal, MemberListenersAreKnownByObjectAndMethod) {
    Signal<int> s;
    Counter c1, c2;
    s.add(&c1, &Counter::onValue);
    s.add(&c1, &Counter::onValue);
    s.add(&c1, &Counter::onOther);
    s.add(&c2, &Counter::onValue);
    EXPECT_EQ(s.numListeners(), 3u);
    EXPECT_TRUE(s.has(&c1, &Counter::onOther));
    EXPECT_FALSE(s.has(&c1));  // a keyed listener of the same owner is another listener
    s.dispatch(5);
    // One call of each method gives 5 - 5 = 0; had the repeated add counted, the sum would be 5.
    EXPECT_EQ(c1.sum, 0);
    EXPECT_EQ(c2.sum, 5);
    s.remove(&c1, &Counter::onOther);
    s.dispatch(1);
    EXPECT_EQ(c1.sum, 1);
    EXPECT_FALSE(s.has(&c1, &Counter::onOther));
}

TEST(Signal, ChangesDuringDispatch) {
    // Each case sets up listeners, then the signal is dispatched with 1 and then 2.
    struct Case {
        const char* name;
        std::function<void(Fixture&)> setup;
        const char* log;
    };
    // Static, so the lambdas below can take these addresses without capturing them. Just the
    // addresses matter, as owner keys.
    static const int A = 0, B = 0, C = 0;
    const Case cases[] = {
        {"added listener waits for the next dispatch",
         [](Fixture& f) {
             f.signal.add(&A, [&f](int v) {
                 f.log += "a" + std::to_string(v) + " ";
                 // The first call adds c, which misses dispatch 1. The second finds it present and
                 // changes nothing, so c2 is logged once.
                 f.signal.add(&C, f.writes("c"));
             });
         },
         "a1 a2 c2 "},
        {"removed listener is not called again in the dispatch",
         [](Fixture& f) {
             f.signal.add(&A, [&f](int v) {
                 f.log += "a" + std::to_string(v) + " ";
                 f.signal.remove(&B);
             });
             f.signal.add(&B, f.writes("b"));
         },
         "a1 a2 "},
        {"listener removing itself",
         [](Fixture& f) {
             f.signal.add(&A, [&f](int v) {
                 f.log += "a" + std::to_string(v) + " ";
                 f.signal.remove(&A);
             });
             f.signal.add(&B, f.writes("b"));
         },
         "a1 b1 b2 "},
        {"removed and added again goes last and waits",
         [](Fixture& f) {
             f.signal.add(&A, [&f](int v) {
                 f.log += "a" + std::to_string(v) + " ";
                 if (v == 1) {
                     // The old b is gone before its turn, and the new one stands behind c and
                     // waits, which gives a1 c1 and then a2 c2 B2.
                     f.signal.remove(&B);
                     f.signal.add(&B, f.writes("B"));
                 }
             });
             f.signal.add(&B, f.writes("b"));
             f.signal.add(&C, f.writes("c"));
         },
         "a1 c1 a2 c2 B2 "},
        {"nested dispatch counts as the next dispatch",
         [](Fixture& f) {
             f.signal.add(&A, [&f](int v) {
                 f.log += "a" + std::to_string(v) + " ";
                 if (v == 1) {
                     f.signal.add(&C, f.writes("c"));
                     // The inner dispatch starts after c was added and so reaches it, giving a9 b9
                     // c9. The outer one then goes on with its own listeners, which gives b1
                     // without c1.
                     f.signal.dispatch(9);
                 }
             });
             f.signal.add(&B, f.writes("b"));
         },
         "a1 a9 b9 c9 b1 a2 b2 c2 "},
        {"removeAll during dispatch",
         [](Fixture& f) {
             f.signal.add(&A, [&f](int v) {
                 f.log += "a" + std::to_string(v) + " ";
                 // Also stops b, which was still due in this dispatch, and leaves nobody for the
                 // second one.
                 f.signal.removeAll();
             });
             f.signal.add(&B, f.writes("b"));
         },
         "a1 "},
        {"once listener is called once, also when it dispatches again",
         [](Fixture& f) {
             f.signal.addOnce(&A, [&f](int v) {
                 f.log += "o" + std::to_string(v) + " ";
                 // The listener must be off the list before its handler runs, or this call would
                 // recurse without end. The nested dispatch reaches just b with 7, then the outer
                 // one goes on with b1.
                 f.signal.dispatch(7);
             });
             f.signal.add(&B, f.writes("b"));
         },
         "o1 b7 b1 b2 "},
    };
    for (const auto& c : cases) {
        Fixture f;
        c.setup(f);
        f.signal.dispatch(1);
        f.signal.dispatch(2);
        EXPECT_EQ(f.log, c.log) << c.name;
    }
}

TEST(Signal, StaysUsableWhenAListenerThrows) {
    Fixture f;
    static const int A = 0, B = 0, C = 0;
    f.signal.add(&A, [&f](int v) {
        f.log += "a" + std::to_string(v) + " ";
        if (v == 1) {
            f.signal.add(&C, f.writes("c"));
            f.signal.remove(&A);
            throw std::runtime_error("boom");
        }
    });
    f.signal.add(&B, f.writes("b"));
    EXPECT_THROW(f.signal.dispatch(1), std::runtime_error);
    // Of the three, a removed itself before throwing, while b and c remain: the changes made in
    // the broken-off dispatch still count.
    EXPECT_EQ(f.signal.numListeners(), 2u);
    // Outside any dispatch again: a removal takes effect at once.
    f.signal.dispatch(2);
    f.signal.remove(&B);
    f.signal.dispatch(3);
    // The throw kept b from hearing 1. Dispatch 2 reaches b and c, and dispatch 3 just c.
    EXPECT_EQ(f.log, "a1 b2 c2 c3 ");
}

// Dispatch has to keep what it needs alive by itself, since the signal object may be gone or
// replaced when a handler returns.
TEST(Signal, HandlerMayDestroyOrReplaceTheSignal) {
    using Text = Signal<std::string>;
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<Text>&, int depth)> act;
        const char* delivered;
    };
    const Case cases[] = {
        {"destroyed", [](std::unique_ptr<Text>& signal, int) { signal.reset(); }, "outer "},
        {"moved over", [](std::unique_ptr<Text>& signal, int) { *signal = Text(); }, "outer "},
        {"destroyed in a nested dispatch",
         [](std::unique_ptr<Text>& signal, int depth) {
             if (depth == 0) {
                 // The first listener is entered again with depth 1 and destroys the signal there.
                 // The inner dispatch still delivers to the second listener, then the outer one
                 // does too.
                 signal->dispatch("inner");
             } else {
                 signal.reset();
             }
         },
         "inner outer "},
    };
    for (const Case& c : cases) {
        auto signal = std::make_unique<Text>();
        std::string got;
        int depth = 0;
        const int A = 0, B = 0;
        // Passes the depth before raising it, so the outer call sees 0 and a nested one sees 1.
        signal->add(&A, [&](const std::string&) { c.act(signal, depth++); });
        signal->add(&B, [&](const std::string& s) { got += s + " "; });
        signal->dispatch("outer");
        // The running dispatch still reaches the listeners it started with.
        EXPECT_EQ(got, c.delivered) << c.name;
    }
}

TEST(Signal, CarriesNoneToThreeArguments) {
    Signal<> none;
    Signal<int, std::string, double> three;
    int calls = 0;
    std::string got;
    // A null owner is accepted as a key, while a null handler is refused below.
    none.add(nullptr, [&] { ++calls; });
    three.add(nullptr,
              [&](int i, std::string s, double d) { got = std::to_string(i) + s + std::to_string(d); });
    none.dispatch();
    three.dispatch(1, "x", 0.5);
    EXPECT_EQ(calls, 1);
    // std::to_string prints a double with six decimals.
    EXPECT_EQ(got, "1x0.500000");
    EXPECT_THROW(none.add(nullptr, nullptr), std::invalid_argument);
}
