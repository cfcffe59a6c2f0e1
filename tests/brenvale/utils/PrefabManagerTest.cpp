/*
 * Drives the prefab pools through a live engine: entities are taken out or cloned, changed, then
 * handed back, and the tests read the pool slots and lastID to see where they went. lastID is the
 * index of the top ready instance, so -1 means none is ready and the next take is a copy of the
 * template. The three prefabs of the fixture are loaded afresh before each test. Engine membership
 * steers the flow, because backToPool stacks an entity it finds in the engine and drops one that
 * was not added.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "brenvale/node/PrefabNode.h"

namespace scene_test {
namespace {

class PrefabPools : public SceneTest {
protected:
    // The base SetUp creates the engine and the prefab manager that loadPrefabs then fills, so it
    // has to run first.
    void SetUp() override {
        SceneTest::SetUp();
        loadPrefabs();
    }
    // Takes an instance and puts it on stage, which a later backToPool needs in order to stack it.
    // An unknown prefab gives null, which is returned without touching the engine.
    EntityPtr takeIn(const std::string& name) {
        auto e = prefabs().getFromPool(name);
        if (e) engine().addEntity(e);
        return e;
    }
    // Returns a reference into the manager, so a test that keeps it sees lastID move with later
    // takes and returns. A name without a pool throws from at().
    const PrefabManager::Pool& pool(const std::string& name) { return prefabs().pool().at(name); }
};

TEST_F(PrefabPools, TemplatesHoldTheirElementsAndReadyInstances) {
    const auto crate = prefabs().templateOf("crate");
    ASSERT_TRUE(crate);
    // The Prefab component counts too: Prefab, Transform and Sprite make three.
    EXPECT_EQ(crate->numComponents(), 3u);
    EXPECT_EQ(crate->get<Sprite>()->drawable, "box");
    EXPECT_FALSE(engine().contains(crate));
    EXPECT_EQ(prefabs().gamePrefabs().size(), 3u);
    const auto walker = prefabs().templateOf("walker");
    // Fatal on a failed cast, because the next line dereferences the same result.
    ASSERT_TRUE(std::dynamic_pointer_cast<Walker>(walker->get<Behaviour>()->script_class()));
    EXPECT_EQ(std::dynamic_pointer_cast<Walker>(walker->get<Behaviour>()->script_class())->speed, 5);

    const auto& crates = pool("crate");
    EXPECT_EQ(crates.prefab, "crate");
    // crate asks for precache="2", which fills slots 0 and 1 and leaves lastID at 1.
    EXPECT_EQ(crates.lastID, 1);
    ASSERT_EQ(crates.entities.size(), 2u);
    for (const auto& e : crates.entities) {
        EXPECT_TRUE(e->get<Prefab>()->bInPool());
        // An instance owns its components, so changing its sprite cannot reach the template.
        EXPECT_NE(e->get<Sprite>(), crate->get<Sprite>());
        EXPECT_EQ(e->get<Sprite>()->layer, 3);
    }
    // rock has no precache attribute: its pool exists but starts empty.
    EXPECT_EQ(pool("rock").lastID, -1);
    EXPECT_TRUE(BrenApp::xmls.contains("prefabs"));
}

// With slots 0 and 1 ready, three takes give slot 1, slot 0 and then a new copy. Returning them in
// the order a, b, c leaves c on top.
TEST_F(PrefabPools, PoolIsLastInFirstOutThenCopies) {
    const auto& crates = pool("crate");
    // The pointers are copied out before any take, so the comparisons below do not depend on what
    // the pool keeps in its slots.
    const EntityPtr slot0 = crates.entities[0], slot1 = crates.entities[1];
    const EntityPtr a = takeIn("crate"), b = takeIn("crate"), c = takeIn("crate");
    EXPECT_EQ(a, slot1);
    EXPECT_EQ(b, slot0);
    EXPECT_NE(c, slot0);
    EXPECT_NE(c, slot1);
    EXPECT_EQ(crates.lastID, -1);
    for (const auto& e : {a, b, c}) EXPECT_FALSE(e->get<Prefab>()->bInPool());
    for (const auto& e : {a, b, c}) prefabs().backToPool(e);
    // Three returns lift lastID from -1 to 2, so the pool grows past the two instances it was
    // loaded with.
    EXPECT_EQ(crates.lastID, 2);
    EXPECT_EQ(crates.entities.size(), 3u);
    EXPECT_EQ(engine().numEntities(), 0u);
    EXPECT_EQ(prefabs().getFromPool("crate"), c);
}

TEST_F(PrefabPools, EmptyPoolCopiesUntilInstancesComeBack) {
    const EntityPtr first = takeIn("rock"), second = takeIn("rock");
    EXPECT_NE(first, second);
    prefabs().backToPool(first);
    EXPECT_EQ(pool("rock").lastID, 0);
    EXPECT_EQ(takeIn("rock"), first);
    // An unknown name is an ordinary null here, whereas clone throws for it.
    EXPECT_EQ(prefabs().getFromPool("nothing"), nullptr);
}

TEST_F(PrefabPools, ReturningTwiceOrOutsideTheEngineChangesNothing) {
    const EntityPtr e = takeIn("crate");
    prefabs().backToPool(e);
    prefabs().backToPool(e);
    // The first return took the entity out of the engine, so the second finds nothing to stack and
    // lastID stays 1.
    EXPECT_EQ(pool("crate").lastID, 1);
    // Handed out, never added: dropped, not stacked.
    const EntityPtr never = prefabs().getFromPool("crate");
    prefabs().backToPool(never);
    // The take lowered lastID from 1 to 0, and the ignored return leaves it there.
    EXPECT_EQ(pool("crate").lastID, 0);
    // An instance stacked and added again without being taken is not stacked twice.
    const EntityPtr stacked = pool("crate").entities[0];
    engine().addEntity(stacked);
    prefabs().backToPool(stacked);
    // A second stacking would raise lastID to 1 and let two later takes hand out the same entity.
    EXPECT_EQ(pool("crate").lastID, 0);
}

// Without a Prefab component there is no pool to go to, so both pools keep their starting lastID.
TEST_F(PrefabPools, EntityWithoutPrefabOnlyLeavesTheEngine) {
    auto e = std::make_shared<Entity>();
    e->add(std::make_shared<Sprite>());
    engine().addEntity(e);
    prefabs().backToPool(e);
    EXPECT_FALSE(engine().contains(e));
    EXPECT_EQ(pool("crate").lastID, 1);
    EXPECT_EQ(pool("rock").lastID, -1);
}

// When the component classes still match the template, values are written back into the existing
// components, so pointers held elsewhere stay good.
TEST_F(PrefabPools, ReturnResetsFieldsToTheTemplateInPlace) {
    const EntityPtr e = takeIn("crate");
    const auto sprite = e->get<Sprite>();
    sprite->layer = 8;
    sprite->drawable = "other";
    e->get<Transform>()->x = 99;
    prefabs().backToPool(e);
    EXPECT_EQ(e->get<Sprite>(), sprite);  // same component object
    EXPECT_EQ(sprite->layer, 3);
    EXPECT_EQ(sprite->drawable, "box");
    EXPECT_EQ(e->get<Transform>()->x, 1);
    EXPECT_TRUE(e->get<Prefab>()->bInPool());
}

// A return cannot reset in place when the class list no longer matches the template; the
// components are then replaced by copies while the entity object itself stays the same.
TEST_F(PrefabPools, ReturnRebuildsWhenTheComponentClassesDiffer) {
    struct Case {
        const char* name;
        void (*change)(Entity&);
    };
    const Case cases[] = {
        {"a component added", [](Entity& e) { e.add(std::make_shared<Label>()); }},
        {"a component removed", [](Entity& e) { e.remove<Sprite>(); }},
        {"same count, other class",
         [](Entity& e) {
             // Swapping one class for another keeps the count at four, so comparing counts alone
             // would miss this case.
             e.remove<Sprite>();
             e.add(std::make_shared<Label>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EntityPtr e = takeIn("walker");
        const auto script = e->get<Behaviour>()->script_class();
        c.change(*e);
        prefabs().backToPool(e);
        const auto templ = prefabs().templateOf("walker");
        // Fatal on a mismatch, because the loop indexes the entity's components by the template's
        // count.
        ASSERT_EQ(e->numComponents(), templ->numComponents());
        for (std::size_t i = 0; i < templ->numComponents(); ++i) {
            // Class descriptions are single static objects, so equal addresses mean the same class
            // at the same position.
            EXPECT_EQ(&e->components()[i]->classInfo(), &templ->components()[i]->classInfo());
            EXPECT_NE(e->components()[i], templ->components()[i]);
        }
        EXPECT_EQ(e->get<Sprite>()->layer, 4);
        const auto fresh = std::dynamic_pointer_cast<Walker>(e->get<Behaviour>()->script_class());
        ASSERT_TRUE(fresh);
        // A rebuild brings a new script object as well, unlike the in-place reset, which keeps it.
        EXPECT_NE(fresh, script);
        EXPECT_EQ(fresh->speed, 5);
        EXPECT_TRUE(e->get<Prefab>()->bInPool());
        // This take empties the pool again, so the next case starts from a new copy instead of the
        // entity rebuilt here.
        EXPECT_EQ(prefabs().getFromPool("walker"), e);
    }
}

TEST_F(PrefabPools, ReturnKeepsOrReplacesTheScript) {
    {
        SCOPED_TRACE("key unchanged: same object, fields from the template");
        const EntityPtr e = takeIn("walker");
        const auto w = std::dynamic_pointer_cast<Walker>(e->get<Behaviour>()->script_class());
        w->speed = 40;
        w->say = "changed";
        prefabs().backToPool(e);
        EXPECT_EQ(e->get<Behaviour>()->script_class(), w);
        EXPECT_EQ(w->speed, 5);
        EXPECT_EQ(w->say, "hi");
    }
    {
        SCOPED_TRACE("key changed: the template's key and a new object");
        // This is the walker stacked by the block above, already reset to the template.
        const EntityPtr e = takeIn("walker");
        const auto b = e->get<Behaviour>();
        // Key and script object are changed together, so the behaviour is a complete Jumper when
        // it is returned.
        b->script->file = "scripts::Jumper";
        b->setScriptClass(std::make_shared<Jumper>());
        prefabs().backToPool(e);
        EXPECT_EQ(b->scriptKey(), "scripts::Walker");
        const auto w = std::dynamic_pointer_cast<Walker>(b->script_class());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->speed, 5);
        // The template keeps its own script object.
        EXPECT_NE(w, prefabs().templateOf("walker")->get<Behaviour>()->script_class());
    }
}

TEST_F(PrefabPools, CopyIsIndependentOfItsSource) {
    const auto templ = prefabs().templateOf("walker");
    const EntityPtr c = prefabs().clone("walker");
    ASSERT_EQ(c->numComponents(), templ->numComponents());
    c->get<Sprite>()->layer = 0;
    const auto w = std::dynamic_pointer_cast<Walker>(c->get<Behaviour>()->script_class());
    ASSERT_TRUE(w);
    w->speed = 0;
    EXPECT_EQ(templ->get<Sprite>()->layer, 4);
    EXPECT_EQ(std::dynamic_pointer_cast<Walker>(templ->get<Behaviour>()->script_class())->speed, 5);
    // The key holder is copied too; sharing it would let a key change on the copy reach the
    // template.
    EXPECT_NE(c->get<Behaviour>()->script, templ->get<Behaviour>()->script);
    EXPECT_FALSE(c->get<Prefab>()->bInPool());
    EXPECT_THROW(prefabs().clone("nothing"), std::out_of_range);
}

TEST_F(PrefabPools, PrefabOnStageIsTheFirstToHaveEntered) {
    EXPECT_EQ(prefabs().getPrefabOnStage("crate"), nullptr);
    // A rock enters before any crate, so the lookup must match the name and not just take the
    // first entity.
    takeIn("rock");
    const EntityPtr first = takeIn("crate");
    takeIn("crate");
    EXPECT_EQ(prefabs().getPrefabOnStage("crate"), first);
}

TEST_F(PrefabPools, RemovalReturnsEntitiesToTheirPools) {
    const EntityPtr a = takeIn("crate"), b = takeIn("crate");
    // A plain entity shares the stage, so clearing has to cope with entities that have no pool.
    engine().addEntity(std::make_shared<Entity>());
    DataOperations::removeEntity(engine(), a);
    EXPECT_FALSE(engine().contains(a));
    // Both crates were out, at lastID -1; removing a gives 0, and clearing the engine below
    // returns b and gives 1.
    EXPECT_EQ(pool("crate").lastID, 0);
    DataOperations::clearEngine(engine());
    EXPECT_EQ(engine().numEntities(), 0u);
    EXPECT_EQ(pool("crate").lastID, 1);
    EXPECT_TRUE(b->get<Prefab>()->bInPool());
    // Another engine is still emptied.
    Engine other;
    other.addEntity(std::make_shared<Entity>());
    DataOperations::clearEngine(other);
    EXPECT_EQ(other.numEntities(), 0u);
}

TEST_F(PrefabPools, AnInstanceLackingATemplateClassStopsBeingOne) {
    const EntityPtr extra = takeIn("crate");
    extra->add(std::make_shared<Label>());
    prefabs().invalidate(*extra);
    EXPECT_TRUE(extra->has<Prefab>());  // extra components keep it an instance

    const EntityPtr lacking = takeIn("crate");
    lacking->remove<Sprite>();
    prefabs().invalidate(*lacking);
    // Losing the Prefab component turns it into a plain entity, since it no longer has every class
    // of its template.
    EXPECT_FALSE(lacking->has<Prefab>());

    const EntityPtr unknown = takeIn("rock");
    // With no template under this name there is nothing to compare against, so the Prefab
    // component stays despite the missing sprite.
    unknown->get<Prefab>()->name = "no such prefab";
    unknown->remove<Sprite>();
    prefabs().invalidate(*unknown);
    EXPECT_TRUE(unknown->has<Prefab>());
}

TEST_F(PrefabPools, TheDocumentListsPrefabsByNameWithThePrefabElementFirst) {
    const auto document = prefabs().serialize();
    std::vector<std::string> names, walker;
    for (const auto& prefab : document->document_element().children("prefab")) {
        names.emplace_back(prefab.first_child().attribute("name").value());
        if (names.back() == "walker")
            for (const auto& c : prefab.children()) walker.emplace_back(c.attribute("cclass").value());
    }
    // The prefabs were loaded as crate, walker, rock, so this order shows sorting by name.
    EXPECT_EQ(names, (std::vector<std::string>{"crate", "rock", "walker"}));
    // By class name without package: Behaviour, Sprite, Transform.
    EXPECT_EQ(walker,
              (std::vector<std::string>{"brenvale.components::Prefab", "brenvale.components::Behaviour",
                                        "test.scene::Sprite", "brenvale.components::Transform"}));
    // The script's fields are written as attributes of the Behaviour element, beside its key.
    const auto speed = document->select_node("//component[@script='scripts::Walker']/@speed");
    EXPECT_STREQ(speed.attribute().value(), "5");
}

TEST_F(PrefabPools, RewritingMakesTheEntityAnInstanceOfANewOrReplacedTemplate) {
    const EntityPtr crate = takeIn("crate");
    crate->get<Sprite>()->layer = 7;
    prefabs().rewrite(*crate, "box", 4);
    ASSERT_TRUE(prefabs().templateOf("box"));
    EXPECT_EQ(prefabs().templateOf("box")->get<Sprite>()->layer, 7);
    EXPECT_EQ(prefabs().templateOf("box")->get<Prefab>()->precache, 4);
    EXPECT_EQ(crate->get<Prefab>()->name, "box");
    EXPECT_NE(prefabs().templateOf("box"), crate);  // a copy
    // Storing the changed crate as box leaves the crate template at its loaded layer of 3.
    EXPECT_EQ(prefabs().templateOf("crate")->get<Sprite>()->layer, 3);

    crate->get<Sprite>()->layer = 9;
    // The name exists this time, so its template is replaced: layer 3 becomes 9.
    prefabs().rewrite(*crate, "crate", 2);
    EXPECT_EQ(prefabs().templateOf("crate")->get<Sprite>()->layer, 9);
    EXPECT_EQ(crate->get<Prefab>()->name, "crate");

    prefabs().remove("box");
    EXPECT_FALSE(prefabs().templateOf("box"));
    EXPECT_FALSE(prefabs().getFromPool("box"));
}

}  // namespace
}  // namespace scene_test
