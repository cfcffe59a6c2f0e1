/*
 * Shows how node lists mirror the entities of an engine: an entity has a node in a list while it
 * is in the engine and has the components that the node class needs. Lists are made on request and
 * shared, filled at once from the entities present, and then kept up to date as entities and
 * components change. Several tests change the engine from inside a walk or a node signal, where
 * the list must stay consistent for the code already running.
 */
#include "platform/ecs/NodeList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/Engine.h"
#include "platform/ecs/TestComponents.h"

using namespace ecs_test;
using platform::ecs::Engine;
using platform::ecs::Entity;

namespace {

// Components go in before the entity reaches an engine, so lists see it complete and no component
// signal is involved.
std::shared_ptr<Entity> entityWith(std::string name, bool pos, bool vel) {
    auto e = std::make_shared<Entity>(std::move(name));
    if (pos) e->add(std::make_shared<Pos>());
    if (vel) e->add(std::make_shared<Vel>());
    return e;
}

// Joins the names without a separator, which is why the tests use single letters.
template <class N>
std::string names(platform::ecs::NodeList<N>& list) {
    std::string s;
    for (const auto& n : list) s += n->entity->name;
    return s;
}

// Logs "pos+", "move-" etc. for the node signals of both lists, which are made in that order.
struct Lists {
    // Must be declared before the two lists, whose initialisers use it. The lists are in turn
    // created in declaration order, which fixes the order of the logged signals.
    Engine& engine;
    std::shared_ptr<platform::ecs::NodeList<PosNode>> pos = engine.getNodeList<PosNode>();
    std::shared_ptr<platform::ecs::NodeList<MoveNode>> move = engine.getNodeList<MoveNode>();
    std::string log;
    explicit Lists(Engine& e) : engine(e) {
        // Keyed by this object, so a test can add its own listener to the same signal under
        // another owner.
        pos->nodeAdded.add(this, [this](auto) { log += "pos+ "; });
        pos->nodeRemoved.add(this, [this](auto) { log += "pos- "; });
        move->nodeAdded.add(this, [this](auto) { log += "move+ "; });
        move->nodeRemoved.add(this, [this](auto) { log += "move- "; });
    }
};

}  // namespace

TEST(NodeList, FollowsComponentChangesOfALiveEntity) {
    struct Case {
        const char* name;
        std::function<void(Entity&)> change;
        const char* log;
    };
    const Case cases[] = {
        {"first component", [](Entity& e) { e.add(std::make_shared<Pos>()); }, "pos+ "},
        {"both components",
         [](Entity& e) {
             e.add(std::make_shared<Pos>());
             e.add(std::make_shared<Vel>());
         },
         "pos+ move+ "},
        {"unrelated component", [](Entity& e) { e.add(std::make_shared<Tag>()); }, ""},
        {"shared component removed",
         [](Entity& e) {
             e.add(std::make_shared<Pos>());
             e.add(std::make_shared<Vel>());
             e.remove<Pos>();
         },
         "pos+ move+ pos- move- "},
        {"one of two removed",
         [](Entity& e) {
             e.add(std::make_shared<Pos>());
             e.add(std::make_shared<Vel>());
             e.remove<Vel>();
         },
         "pos+ move+ move- "},
        {"replaced in place: removed, then added again",
         [](Entity& e) {
             e.add(std::make_shared<Pos>());
             e.add(std::make_shared<Vel>());
             // Both lists drop their node before either gets a new one, so the removals come in
             // list order and then the additions.
             e.add(std::make_shared<Pos>());
         },
         "pos+ move+ pos- move- pos+ move+ "},
    };
    for (const auto& c : cases) {
        Engine engine;
        Lists lists(engine);
        const auto e = std::make_shared<Entity>();
        engine.addEntity(e);
        // Applied once the entity is in the engine, so the lists learn of it through component
        // signals and not through the add.
        c.change(*e);
        EXPECT_EQ(lists.log, c.log) << c.name;
        // Whatever happened, the lists agree with the entity and its current components.
        const auto node = lists.move->nodeOf(*e);
        EXPECT_EQ(node != nullptr, e->has<Pos>() && e->has<Vel>()) << c.name;
        if (node) {
            // After a replacement the node must point at the new component, so a stale node would
            // fail here.
            EXPECT_EQ(node->pos, e->get<Pos>()) << c.name;
            EXPECT_EQ(node->vel, e->get<Vel>()) << c.name;
        }
    }
}

TEST(NodeList, IsSharedAndFilledFromTheEntitiesPresent) {
    Engine engine;
    engine.addEntity(entityWith("a", true, true));
    engine.addEntity(entityWith("b", true, false));
    engine.addEntity(entityWith("c", true, true));
    const auto list = engine.getNodeList<MoveNode>();
    // A second request for the same node class gives back the same list object.
    EXPECT_EQ(list, engine.getNodeList<MoveNode>());
    EXPECT_EQ(names(*list), "ac");
    EXPECT_EQ(list->head()->entity->name, "a");
    EXPECT_EQ(list->size(), 2u);
}

TEST(NodeList, EntityBackInTheEngineGetsANewNode) {
    Engine engine;
    const auto list = engine.getNodeList<PosNode>();
    const auto e = entityWith("a", true, false);
    engine.addEntity(e);
    // Holding the first node keeps its address in use, so the comparison below cannot be fooled by
    // a new node built in the same place.
    const auto first = list->nodeOf(*e);
    engine.removeEntity(e);
    EXPECT_TRUE(list->empty());
    engine.addEntity(e);
    EXPECT_NE(list->nodeOf(*e), first);
}

TEST(NodeList, WalkReachesAppendedNodesAndSkipsRemovedOnes) {
    Engine engine;
    const auto list = engine.getNodeList<PosNode>();
    const auto a = entityWith("a", true, false), b = entityWith("b", true, false),
               c = entityWith("c", true, false);
    for (const auto& e : {a, b, c}) engine.addEntity(e);
    std::string seen;
    // At a, the walk loses b and gains d; at c, it loses the node it stands on. It thus sees a, c
    // and d, and leaves a and d in the list.
    for (const auto& node : *list) {
        seen += node->entity->name;
        if (node->entity == a) {
            engine.removeEntity(b);                          // ahead of the walk: skipped
            engine.addEntity(entityWith("d", true, false));  // appended: reached
            // A nested walk sees the same state and does not close the hole under the outer one.
            EXPECT_EQ(names(*list), "acd");
        }
        if (node->entity == c) engine.removeEntity(c);  // the current node
    }
    EXPECT_EQ(seen, "acd");
    EXPECT_EQ(names(*list), "ad");
    EXPECT_EQ(list->nodeOf(*a)->entity, a);  // positions are right again after the walk
    engine.removeEntity(a);
    EXPECT_EQ(names(*list), "d");
}

TEST(NodeList, ReleaseReportsEveryNodeThenForgetsTheList) {
    Engine engine;
    for (const char* n : {"a", "b", "c"}) engine.addEntity(entityWith(n, true, false));
    const auto list = engine.getNodeList<PosNode>();
    // The nodes are reported in list order during the release, and a holder of the list is left
    // with an empty one.
    std::string removed;
    list->nodeRemoved.add(nullptr, [&](std::shared_ptr<PosNode> n) { removed += n->entity->name; });
    engine.releaseNodeList<PosNode>();
    EXPECT_EQ(removed, "abc");
    EXPECT_TRUE(list->empty());
    engine.addEntity(entityWith("d", true, false));
    EXPECT_TRUE(list->empty());  // no longer fed
    const auto fresh = engine.getNodeList<PosNode>();
    EXPECT_NE(fresh, list);
    // The new list is filled from the engine, so it includes d, which the released list never
    // received.
    EXPECT_EQ(names(*fresh), "abcd");
}

TEST(NodeList, ListsLearnOfANewEntityInTheOrderTheyWereMade) {
    Engine engine;
    Lists lists(engine);
    engine.addEntity(entityWith("a", true, true));
    EXPECT_EQ(lists.log, "pos+ move+ ");
}

TEST(NodeList, EntityTakenOutByANodeAddedHandlerReachesNoLaterList) {
    Engine engine;
    Lists lists(engine);
    // The list for PosNode was made first, so its handler removes the entity before the MoveNode
    // list has been told of it. The engine has to notice this and stop, or that list would hold a
    // node for an entity no longer present.
    lists.pos->nodeAdded.add(&engine, [&](std::shared_ptr<PosNode> n) { engine.removeEntity(n->entity); });
    const auto e = entityWith("a", true, true);
    engine.addEntity(e);
    EXPECT_FALSE(engine.contains(e));
    EXPECT_TRUE(lists.pos->empty());
    EXPECT_TRUE(lists.move->empty());
}

TEST(NodeList, ListMadeOrReleasedDuringANodeSignal) {
    Engine engine;
    Lists lists(engine);
    std::shared_ptr<platform::ecs::NodeList<MoveNode>> again;
    // Swaps the MoveNode list while the engine is still announcing the new entity.
    lists.pos->nodeAdded.add(&engine, [&](auto) {
        engine.releaseNodeList<MoveNode>();
        again = engine.getNodeList<MoveNode>();  // made now, already holds the new entity
    });
    engine.addEntity(entityWith("a", true, true));
    ASSERT_TRUE(again);
    // One a and not two: the new list took the entity when it was made and must not be given it
    // again by the add in progress.
    EXPECT_EQ(names(*again), "a");
    // The released list, still held here, gets no node from the rest of the add.
    EXPECT_TRUE(lists.move->empty());
}
