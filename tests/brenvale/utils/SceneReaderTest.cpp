/*
 * Feeds small scene documents to the reader and checks which entities reach the engine, with which
 * component values, and how often the two callbacks ran. An entity element takes one of two
 * routes: with a named Prefab element it becomes a pool instance with overrides, otherwise it is
 * built from its component elements. Entities join the engine one at a time, so an error part way
 * leaves the earlier ones in place. Tests of the prefab route call loadPrefabs first, because
 * SetUp leaves the pools empty.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SceneFixture.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/UnknownKeyError.h"
#include "support/TempFolder.h"

namespace scene_test {
namespace {

using brenvale::utils::UnknownKeyError;

class SceneReader : public SceneTest {
protected:
    // The save file lies in the test's own temporary folder, so a configuration made here cannot
    // touch real saves.
    std::string savesFile() const { return (folder_ / "saves.db").string(); }
    support::TempFolder folder_;
    // Installs a configuration for the tests that need a stage size or a current document. SetUp
    // makes none, so defaults without a configuration can be tested too.
    void useConfig(double stageWidth, double stageHeight) {
        BrenApp::config =
            std::make_shared<brenvale::utils::GameConfig>(stageWidth, stageHeight, nullptr, savesFile());
        // The size goes into the keyed settings as well as the constructor, so both agree.
        BrenApp::config->gameConfig->set("width", Value(stageWidth));
        BrenApp::config->gameConfig->set("height", Value(stageHeight));
    }
};

// Covers an attribute with no matching field, which is ignored, an escaped ampersand, which is
// decoded, and a repeated class, where the later element wins.
TEST_F(SceneReader, BuiltEntityTakesItsElementsInOrder) {
    loadScene(R"(<level><entity>
        <component cclass="test.scene::Sprite" layer="7" nofield="1" drawable="a&amp;b"/>
        <component cclass="test.scene::Label" text="first"/>
        <component cclass="test.scene::Label" text="second"/>
      </entity></level>)");
    ASSERT_EQ(engine().numEntities(), 1u);
    const auto e = entityAt(0);
    // Three elements give two components, because the second Label takes the place of the first.
    ASSERT_EQ(e->numComponents(), 2u);
    EXPECT_EQ(&e->components()[0]->classInfo(), &Sprite::staticClass());
    const auto sprite = e->get<Sprite>();
    EXPECT_EQ(sprite->layer, 7);
    EXPECT_EQ(sprite->drawable, "a&b");
    EXPECT_TRUE(sprite->visible);  // default kept
    EXPECT_EQ(e->get<Label>()->text, "second");
    EXPECT_EQ(entitiesSeen, 1);
    EXPECT_EQ(finished, 1);
}

// A comment is no component element, so both spellings of an empty entity give an entity with no
// components.
TEST_F(SceneReader, EmptyEntityElementAddsAnEmptyEntity) {
    loadScene("<level><entity/><entity><!-- nothing --></entity></level>");
    ASSERT_EQ(engine().numEntities(), 2u);
    EXPECT_EQ(entityAt(0)->numComponents(), 0u);
    EXPECT_EQ(entitiesSeen, 2);
}

// Neither callback runs for a null document, so a caller cannot count on completion being
// reported.
TEST_F(SceneReader, NoDocumentDoesNothing) {
    int calls = 0;
    DataOperations::XMLtoEngine(
        nullptr, engine(), prefabs(), assets, true, [&](const EntityPtr&) { ++calls; },
        [&](const std::string&) { ++calls; });
    EXPECT_EQ(engine().numEntities(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneReader, BuiltBehaviourGetsAScriptWithItsFields) {
    loadScene(R"(<level><entity>
        <component cclass="brenvale.components::Behaviour" script="scripts::Walker" speed="9" say="yo"/>
      </entity><entity>
        <component cclass="brenvale.components::Behaviour"/>
      </entity></level>)");
    const auto walker = std::dynamic_pointer_cast<Walker>(entityAt(0)->get<Behaviour>()->script_class());
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->speed, 9);
    EXPECT_EQ(walker->say, "yo");
    // Without a script attribute the key keeps its default of "none", and no script object is
    // made.
    EXPECT_EQ(entityAt(1)->get<Behaviour>()->scriptKey(), "none");
    EXPECT_FALSE(entityAt(1)->get<Behaviour>()->script_class());
}

// The Prefab element stands second on purpose: the Transform element before it must still override
// the instance taken from the pool.
TEST_F(SceneReader, PrefabInstanceComesFromItsPoolWithOverrides) {
    loadPrefabs();
    // crate has two ready instances, so slot 1 is the top one and the next to leave.
    const EntityPtr ready = prefabs().pool().at("crate").entities[1];
    loadScene(R"(<level><entity>
        <component cclass="brenvale.components::Transform" x="40" y="50"/>
        <component cclass="brenvale.components::Prefab" name="crate"/>
        <component cclass="test.scene::Sprite" layer="9"/>
        <component cclass="brenvale.components::EditorProperties" id="box1"/>
      </entity></level>)");
    ASSERT_EQ(engine().numEntities(), 1u);
    const auto e = entityAt(0);
    EXPECT_EQ(e, ready);  // the most recently stacked instance
    EXPECT_FALSE(e->get<Prefab>()->bInPool());
    // One of the two ready instances was used, so lastID falls from 1 to 0.
    EXPECT_EQ(prefabs().pool().at("crate").lastID, 0);
    EXPECT_EQ(e->get<Transform>()->x, 40);
    EXPECT_EQ(e->get<Sprite>()->layer, 9);
    EXPECT_EQ(e->get<Sprite>()->drawable, "box");  // from the template
    // The prefab has no EditorProperties: the element is ignored.
    EXPECT_FALSE(e->has<EditorProperties>());
}

// The same key keeps the script object and writes the named fields into it; another key makes a
// new object of that class.
TEST_F(SceneReader, PrefabInstanceBehaviourKeepsOrReplacesItsScript) {
    struct Case {
        const char* element;
        bool sameObject;
        const ClassInfo* cls;
    };
    const Case cases[] = {
        {R"(script="scripts::Walker" say="moved")", true, &Walker::staticClass()},
        {R"(script="scripts::Jumper" height="8")", false, &Jumper::staticClass()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Ends and restarts the fixture within one test body, so each case finds an untouched
        // walker in its pool.
        TearDown();
        SetUp();
        loadPrefabs();
        const EntityPtr ready = prefabs().pool().at("walker").entities[0];
        const auto before = ready->get<Behaviour>()->script_class();
        loadScene(
            std::string(R"(<level><entity><component cclass="brenvale.components::Prefab" name="walker"/>)") +
            R"(<component cclass="brenvale.components::Behaviour" )" + c.element + "/></entity></level>");
        const auto after = entityAt(0)->get<Behaviour>()->script_class();
        ASSERT_TRUE(after);
        EXPECT_EQ(after == before, c.sameObject);
        // Cast to Object to ask for the actual class of the script, which is compared by address.
        EXPECT_EQ(&dynamic_cast<Object&>(*after).classInfo(), c.cls);
        if (auto w = std::dynamic_pointer_cast<Walker>(after)) {
            EXPECT_EQ(w->say, "moved");
            EXPECT_EQ(w->speed, 5);  // not named: kept
        }
        if (auto j = std::dynamic_pointer_cast<Jumper>(after)) {
            EXPECT_EQ(j->height, 8);
        }
    }
}

// The ghost entity is left out without an error: the rock after it is still read, and completion
// is still reported once.
TEST_F(SceneReader, UnknownPrefabSkipsOnlyThatEntity) {
    loadPrefabs();
    loadScene(R"(<level>
        <entity><component cclass="brenvale.components::Prefab" name="ghost"/></entity>
        <entity><component cclass="brenvale.components::Prefab" name="rock"/></entity>
      </level>)");
    EXPECT_EQ(engine().numEntities(), 1u);
    EXPECT_EQ(entitiesSeen, 1);
    EXPECT_EQ(finished, 1);
}

// An empty name means no pool is consulted, but the Prefab element still becomes a component,
// which makes two with the Sprite.
TEST_F(SceneReader, FirstPrefabElementWithoutNameMakesABuiltEntity) {
    loadPrefabs();
    loadScene(R"(<level><entity>
        <component cclass="brenvale.components::Prefab" name=""/>
        <component cclass="test.scene::Sprite" layer="2"/>
      </entity></level>)");
    const auto e = entityAt(0);
    EXPECT_EQ(e->numComponents(), 2u);
    EXPECT_EQ(e->get<Sprite>()->layer, 2);
    EXPECT_EQ(prefabs().pool().at("crate").lastID, 1);
}

// A bad key ends the load at its entity: earlier entities stay, nothing else is read,
// no completion, and nothing taken from a pool is lost.
TEST_F(SceneReader, UnknownKeyStopsTheLoadAtItsEntity) {
    struct Case {
        const char* name;
        const char* entity;
        UnknownKeyError::Kind kind;
        const char* key;
    };
    // The bad key appears before and after the Prefab element, in a class and in a script, since
    // these are met at different points of reading an entity.
    const Case cases[] = {
        {"class in a built entity", R"(<component cclass="test.scene::Nope"/>)",
         UnknownKeyError::Kind::ComponentClass, "test.scene::Nope"},
        {"missing cclass", R"(<component layer="1"/>)", UnknownKeyError::Kind::ComponentClass, ""},
        {"class before the prefab element",
         R"(<component cclass="test.scene::Nope"/><component cclass="brenvale.components::Prefab" name="walker"/>)",
         UnknownKeyError::Kind::ComponentClass, "test.scene::Nope"},
        {"class after the prefab element",
         R"(<component cclass="brenvale.components::Prefab" name="walker"/><component cclass="test.scene::Nope"/>)",
         UnknownKeyError::Kind::ComponentClass, "test.scene::Nope"},
        {"script in a built entity",
         R"(<component cclass="brenvale.components::Behaviour" script="scripts::Nope"/>)",
         UnknownKeyError::Kind::Script, "scripts::Nope"},
        {"script in a prefab instance",
         R"(<component cclass="brenvale.components::Prefab" name="walker"/>
            <component cclass="test.scene::Sprite" layer="8"/>
            <component cclass="brenvale.components::Behaviour" script="scripts::Nope"/>)",
         UnknownKeyError::Kind::Script, "scripts::Nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        loadPrefabs();
        const EntityPtr ready = prefabs().pool().at("walker").entities[0];
        const auto script = ready->get<Behaviour>()->script_class();
        // The bad entity sits at index 1, between a good one that must stay and an empty one that
        // must not be read.
        const std::string text =
            std::string("<level><entity><component cclass=\"test.scene::Label\"/></entity>") + "<entity>" +
            c.entity + "</entity><entity/></level>";
        try {
            loadScene(text);
            // Not fatal, so the state checks below still run when no error was thrown.
            ADD_FAILURE() << "no error";
        } catch (const UnknownKeyError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_EQ(e.key(), c.key);
            EXPECT_EQ(e.entityIndex(), 1);
        }
        EXPECT_EQ(engine().numEntities(), 1u);
        EXPECT_EQ(entitiesSeen, 1);
        // The completion callback stays silent after an error, unlike after a skipped prefab.
        EXPECT_EQ(finished, 0);
        const auto& pool = prefabs().pool().at("walker");
        // lastID 0 with the same entity in slot 0 means the walker is ready again, not lost with
        // the failed load.
        ASSERT_EQ(pool.lastID, 0);
        EXPECT_EQ(pool.entities[0], ready);
        EXPECT_TRUE(ready->get<Prefab>()->bInPool());
        // The last case names layer 8 before the bad script, so 4 shows that no override is left
        // on the pooled instance.
        EXPECT_EQ(ready->get<Sprite>()->layer, 4);
        EXPECT_EQ(ready->get<Behaviour>()->scriptKey(), "scripts::Walker");
        EXPECT_TRUE(std::dynamic_pointer_cast<Walker>(ready->get<Behaviour>()->script_class()));
    }
}

// The engine's size at each callback is 1, 2, 3; reading the whole scene before adding would give
// 3, 3, 3.
TEST_F(SceneReader, EachEntityJoinsTheEngineBeforeTheNextIsRead) {
    std::vector<std::size_t> seen;
    const auto doc = parse("<level><entity/><entity/><entity/></level>");
    DataOperations::XMLtoEngine(doc.get(), engine(), prefabs(), assets, false, [&](const EntityPtr& e) {
        EXPECT_TRUE(engine().contains(e));
        seen.push_back(engine().numEntities());
    });
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 3}));
}

TEST_F(SceneReader, CurrentDocumentFollowsSetCurrent) {
    useConfig(800, 500);
    BrenApp::config->loadedXMLfile = "garden";
    // curXML is compared as a plain pointer, so both documents are kept alive for the whole test.
    const auto first = parse("<level/>"), second = parse("<level><entity/></level>");
    std::vector<std::string> finishedWith;
    const auto onFinished = [&](const std::string& name) { finishedWith.push_back(name); };
    DataOperations::XMLtoEngine(first.get(), engine(), prefabs(), assets, true, {}, onFinished);
    EXPECT_EQ(BrenApp::config->curXML, first.get());
    DataOperations::XMLtoEngine(second.get(), engine(), prefabs(), assets, false, {}, onFinished);
    // With setCurrent false the second scene is still read into the engine, but the first stays
    // the current document.
    EXPECT_EQ(BrenApp::config->curXML, first.get());
    EXPECT_EQ(engine().numEntities(), 1u);
    // The name passed on completion is loadedXMLfile, whichever document was read and whether or
    // not it became current.
    EXPECT_EQ(finishedWith, (std::vector<std::string>{"garden", "garden"}));
}

TEST_F(SceneReader, TransformDefaultsToTheStageCentre) {
    const std::string scene =
        R"(<level><entity><component cclass="brenvale.components::Transform" x="5"/></entity></level>)";
    loadScene(scene);
    // With no configuration there is no stage to centre on, so y keeps its plain default of 0.
    EXPECT_EQ(entityAt(0)->get<Transform>()->y, 0);  // no configuration yet
    useConfig(1024, 600);
    loadScene(scene);
    // The first scene's entity is still at index 0, so the new one is at 1.
    const auto t = entityAt(1)->get<Transform>();
    EXPECT_EQ(t->x, 5);
    // Half of the stage height of 600. The x of 5 was given in the document, so it is not moved to
    // the centre at 512.
    EXPECT_EQ(t->y, 300);
    EXPECT_EQ(t->scale_x, 1);
}

// Loading does not clear the engine: 1 entity and then 2 more give 3. Completion is reported for
// both, including the one that does not become current.
TEST_F(SceneReader, ScenesLoadOnTopOfEachOther) {
    loadScene("<level><entity/></level>");
    loadScene("<level><entity/><entity/></level>", false);
    EXPECT_EQ(engine().numEntities(), 3u);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace scene_test
