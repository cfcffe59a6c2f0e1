/*
 * Checks when a SubscribingSystem tells its subclass of nodes: those present when it joins an
 * engine, later arrivals and departures, and on leaving a departure for each node still listed.
 * Recorder writes these calls to a log owned by the test, and most checks compare the whole log,
 * so order counts too. Systems of one engine that use the same node type share one list.
 */
#include "brenvale/systems/SubscribingSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brenvale/components/EditorProperties.h"
#include "brenvale/node/EditorPropertiesNode.h"

namespace brenvale::systems {
namespace {

using components::EditorProperties;
using node::EditorPropertiesNode;
using platform::ecs::Engine;
using platform::ecs::Entity;

// Writes "+id" and "-id" for each node it is told of.
class Recorder : public SubscribingSystem<EditorPropertiesNode> {
public:
    // The log is kept by reference and must outlive the system, whose destructor may still write
    // to it.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    // Detaching has to happen here: once the base destructor runs, virtual calls no longer reach
    // the overrides of Recorder.
    ~Recorder() override { detach(); }

private:
    void nodeAdded(const NodePtr& node) override { log_.push_back("+" + node->editorProperties->id); }
    void nodeRemoved(const NodePtr& node) override { log_.push_back("-" + node->editorProperties->id); }
    std::vector<std::string>& log_;
};

std::shared_ptr<Entity> entity(const std::string& id) {
    auto e = std::make_shared<Entity>();
    auto properties = std::make_shared<EditorProperties>();
    properties->id = id;
    e->add(properties);
    return e;
}

TEST(SubscribingSystemTest, HearsTheNodesPresentThenArrivalsAndDeparturesThenReleasesOnLeaving) {
    std::vector<std::string> log;
    Engine engine;
    const auto a = entity("a");
    engine.addEntity(a);
    const auto system = std::make_shared<Recorder>(log);
    engine.addSystem(system, 0);
    const auto b = entity("b");
    engine.addEntity(b);
    engine.removeEntity(a);
    engine.addEntity(entity("c"));
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "+b", "-a", "+c"}));

    log.clear();
    engine.removeSystem(system);
    // The entity a left earlier and was reported then, so only b and c remain to be released, in
    // the order they came.
    EXPECT_EQ(log, (std::vector<std::string>{"-b", "-c"}));
    EXPECT_EQ(system->nodes, nullptr);
    engine.addEntity(a);
    engine.removeEntity(b);
    EXPECT_EQ(log.size(), 2u) << "a system out of the engine hears nothing";
}

TEST(SubscribingSystemTest, LeavingReleasesTheListForEveryHolder) {
    std::vector<std::string> first, second;
    Engine engine;
    engine.addEntity(entity("a"));
    const auto one = std::make_shared<Recorder>(first);
    const auto two = std::make_shared<Recorder>(second);
    engine.addSystem(one, 0);
    engine.addSystem(two, 1);
    // Only the first system leaves, yet the second hears "-a" although the entity stays in the
    // engine, because the list they share is released.
    engine.removeSystem(one);
    EXPECT_EQ(second, (std::vector<std::string>{"+a", "-a"}));
    engine.removeSystem(two);
    EXPECT_EQ(second, (std::vector<std::string>{"+a", "-a"})) << "a released list reports each node once";
}

TEST(SubscribingSystemTest, ADerivedDestructorReportsTheNodesOfASystemStillInAnEngine) {
    std::vector<std::string> log;
    const auto a = entity("a");
    {
        Engine engine;
        engine.addEntity(a);
        // The test keeps no pointer to the system, so it dies with the engine at the end of the
        // block, and "-a" is logged without a call to removeSystem here.
        engine.addSystem(std::make_shared<Recorder>(log), 0);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "-a"}));
}

}  // namespace
}  // namespace brenvale::systems
