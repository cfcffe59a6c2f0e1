/*
 * Exercises an engine through three things it keeps: entities in the order added, node lists
 * derived from them, and systems run by priority. Most checks compare a text log, which listeners
 * and the Named system append to, so one string proves both what happened and in which order.
 * Changes are also made in the middle of an update, and errors are thrown from it, to pin down
 * what the running update still does and that the next one works normally.
 */
#include "platform/ecs/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ecs/TestComponents.h"

using namespace ecs_test;
using platform::ecs::Engine;
using platform::ecs::Entity;
using platform::ecs::System;

namespace {

// Appends its name to a shared log on update, and runs an optional action then.
struct Named : System {
    // The log belongs to the test and must outlive the system. Adding and removing write to it
    // too, so tests clear it before the part they want to compare.
    std::string name;
    std::string* log;
    std::function<void()> onUpdate;
    Named(std::string n, std::string* l) : name(std::move(n)), log(l) {}
    void addToEngine(Engine&) override { *log += "+" + name + " "; }
    void removeFromEngine(Engine&) override { *log += "-" + name + " "; }
    void update(double) override {
        *log += name + " ";
        // Runs after the name is logged, so whatever the action causes appears behind it.
        if (onUpdate) onUpdate();
    }
};
// Adds no behaviour; it exists to be a different class from Named for lookups by class.
struct Special : Named {
    using Named::Named;
};

}  // namespace

TEST(Engine, KeepsEntitiesInTheOrderAdded) {
    Engine engine;
    std::string log;
    engine.entityAdded.add(nullptr, [&](std::shared_ptr<Entity> e) { log += "+" + e->name; });
    engine.entityRemoved.add(nullptr, [&](std::shared_ptr<Entity> e) { log += "-" + e->name; });
    std::vector<std::shared_ptr<Entity>> es;
    // The name b is used twice on purpose: lookup gives the earlier entity, and the later one once
    // the first is removed.
    for (const char* n : {"a", "b", "c", "b"}) es.push_back(std::make_shared<Entity>(n));
    for (const auto& e : es) engine.addEntity(e);
    engine.addEntity(es[0]);  // present: nothing
    EXPECT_EQ(engine.numEntities(), 4u);
    EXPECT_EQ(engine.firstEntity(), es[0]);
    EXPECT_EQ(engine.getEntityByName("b"), es[1]);
    EXPECT_EQ(engine.getEntityByName("z"), nullptr);
    engine.removeEntity(es[1]);
    EXPECT_FALSE(engine.contains(es[1]));
    EXPECT_EQ(engine.getEntityByName("b"), es[3]);
    // The usual way to empty an engine hands in a reference to its own first slot.
    engine.removeEntity(engine.entities().front());
    engine.removeAllEntities();
    // The second add of a leaves no trace. The removals are the first b, then a as the front
    // entity, then c and the other b from emptying the engine in order.
    EXPECT_EQ(log, "+a+b+c+b-b-a-c-b");
    EXPECT_EQ(engine.numEntities(), 0u);
}

// Removal leaves holes that are closed later in bulk; whatever the pattern, the engine and its lists
// answer as if each removal had closed its own.
TEST(Engine, RemovalsAnywhereKeepTheRestInOrderInTheEngineAndItsLists) {
    Engine engine;
    const auto list = engine.getNodeList<PosNode>();
    std::vector<std::shared_ptr<Entity>> es;
    for (int i = 0; i < 12; ++i) {
        es.push_back(std::make_shared<Entity>(std::to_string(i)));
        es.back()->add(std::make_shared<Pos>());
        engine.addEntity(es.back());
    }
    // Compares the engine with the list on each call, then returns the shared order for the test
    // to check.
    const auto names = [&] {
        std::string engineOrder, listOrder;
        for (const auto& e : engine.entities()) engineOrder += e->name + " ";
        for (const auto& node : *list) listOrder += node->entity->name + " ";
        EXPECT_EQ(engineOrder, listOrder);
        EXPECT_EQ(engine.numEntities(), list->size());
        return engineOrder;
    };
    // Takes out two neighbours at the front, one in the middle and the last, so holes lie at both
    // ends as well as inside.
    for (const int i : {0, 1, 5, 11}) engine.removeEntity(es[i]);
    EXPECT_EQ(names(), "2 3 4 6 7 8 9 10 ");
    EXPECT_EQ(engine.firstEntity(), es[2]);
    EXPECT_EQ(list->head()->entity, es[2]);
    EXPECT_EQ(list->nodeOf(*es[7])->entity, es[7]);
    EXPECT_EQ(list->nodeOf(*es[5]), nullptr);
    engine.addEntity(es[0]);  // back in, at the end
    // With 0 back behind 10, removing 2, 3, 4 and 6 opens a run of holes at the front and leaves 7
    // 8 9 10 0.
    for (const int i : {2, 3, 4, 6}) engine.removeEntity(es[i]);
    EXPECT_EQ(names(), "7 8 9 10 0 ");
    EXPECT_EQ(engine.firstEntity(), es[7]);
    EXPECT_EQ(engine.getEntityByName("0"), es[0]);
    engine.removeAllEntities();
    EXPECT_EQ(names(), "");
    EXPECT_EQ(engine.firstEntity(), nullptr);
    EXPECT_EQ(list->head(), nullptr);
}

// A list made while removals have left holes learns of the entities that are left, in order.
TEST(Engine, AListMadeAfterRemovalsHoldsTheEntitiesLeft) {
    Engine engine;
    std::vector<std::shared_ptr<Entity>> es;
    for (int i = 0; i < 6; ++i) {
        es.push_back(std::make_shared<Entity>(std::to_string(i)));
        es.back()->add(std::make_shared<Pos>());
        engine.addEntity(es.back());
    }
    for (const int i : {1, 4}) engine.removeEntity(es[i]);
    std::string listed;
    for (const auto& node : *engine.getNodeList<PosNode>()) listed += node->entity->name + " ";
    EXPECT_EQ(listed, "0 2 3 5 ");
}

TEST(Engine, EntityOutlivingTheEngineNoLongerCallsIt) {
    const auto e = std::make_shared<Entity>();
    {
        Engine engine;
        // Gives the engine a list that wants Pos, so that adding Pos later would concern it if it
        // were still listening.
        engine.getNodeList<PosNode>();
        engine.addEntity(e);
    }
    e->add(std::make_shared<Pos>());
    // The engine must take its listeners off its entities when it is destroyed, or this add would
    // call into a dead object.
    EXPECT_EQ(e->componentAdded.numListeners(), 0u);
}

TEST(Engine, UpdatesByPriorityThenInTheOrderAdded) {
    Engine engine;
    std::string log;
    const std::pair<const char*, int> added[] = {{"a", 3}, {"b", 1}, {"c", 3}, {"d", 2}, {"e", 1}};
    for (const auto& [n, p] : added) engine.addSystem(std::make_shared<Named>(n, &log), p);
    log.clear();
    engine.update(0.1);
    // Priority 1 holds b and e, 2 holds d, 3 holds a and c; equal priorities keep the order added.
    // Index 2 in the system list is therefore d.
    EXPECT_EQ(log, "b e d a c ");
    EXPECT_EQ(engine.systems()[2]->priority(), 2);
    log.clear();
    engine.removeAllSystems();
    EXPECT_EQ(log, "-b -e -d -a -c ");
    EXPECT_TRUE(engine.systems().empty());
}

TEST(Engine, FindsSystemsByExactClass) {
    Engine engine;
    std::string log;
    const auto special = std::make_shared<Special>("s", &log);
    engine.addSystem(std::make_shared<Named>("n", &log), 1);
    engine.addSystem(special, 1);
    EXPECT_EQ(engine.getSystem<Special>(), special);
    EXPECT_EQ(engine.getSystem<Named>()->name, "n");
    EXPECT_EQ(special->engine(), &engine);
    // A system already in an engine is refused even with another priority; it has to be removed
    // first.
    EXPECT_THROW(engine.addSystem(special, 2), std::logic_error);
    engine.removeSystem(special);
    EXPECT_EQ(engine.getSystem<Special>(), nullptr);
    EXPECT_EQ(special->engine(), nullptr);
}

TEST(Engine, SystemsAddedOrRemovedDuringAnUpdate) {
    Engine engine;
    std::string log;
    const auto a = std::make_shared<Named>("a", &log);
    const auto b = std::make_shared<Named>("b", &log);
    const auto c = std::make_shared<Named>("c", &log);
    const auto early = std::make_shared<Named>("early", &log);
    const auto late = std::make_shared<Named>("late", &log);
    engine.addSystem(a, 1);
    engine.addSystem(b, 2);
    engine.addSystem(c, 3);
    log.clear();
    // During the first update only a runs: b and c are gone before their turn, and c, early and
    // late count as added too late, although the priorities of c and late come after a. The second
    // update then runs early at 0, a at 1, c at 3 and late at 9.
    a->onUpdate = [&] {
        EXPECT_TRUE(engine.updating());
        engine.removeSystem(b);
        engine.removeSystem(c);
        engine.addSystem(c, 3);  // back again: counts as added during the update
        engine.addSystem(early, 0);
        engine.addSystem(late, 9);
        a->onUpdate = nullptr;
    };
    engine.update(0);
    EXPECT_FALSE(engine.updating());
    log += "| ";
    engine.update(0);
    EXPECT_EQ(log, "a -b -c +c +early +late | early a c late ");
}

TEST(Engine, UpdateCompleteComesAfterTheSystemsAndOnceListenersRunOnce) {
    Engine engine;
    std::string log;
    engine.addSystem(std::make_shared<Named>("s", &log), 1);
    log.clear();
    // The engine has already left its updating state when these listeners run, and they follow in
    // the order added: done, then once. The second update has just done.
    engine.updateComplete.add(nullptr, [&] {
        EXPECT_FALSE(engine.updating());
        log += "done ";
    });
    engine.updateComplete.addOnce(&log, [&] { log += "once "; });
    engine.update(0);
    engine.update(0);
    EXPECT_EQ(log, "s done once s done ");
}

TEST(Engine, StaysUsableWhenASystemThrows) {
    Engine engine;
    std::string log;
    const auto s = std::make_shared<Named>("s", &log);
    s->onUpdate = [&] {
        // The nested call's logic_error is caught right here, so the runtime_error below is what
        // leaves the outer update.
        EXPECT_THROW(engine.update(0), std::logic_error);  // not re-entrant
        throw std::runtime_error("boom");
    };
    engine.addSystem(s, 1);
    EXPECT_THROW(engine.update(0), std::runtime_error);
    // The updating state has to be cleared on the way out of an exception too, or each later
    // update would be refused as nested.
    EXPECT_FALSE(engine.updating());
    s->onUpdate = nullptr;
    log.clear();
    engine.update(0);
    EXPECT_EQ(log, "s ");
}
