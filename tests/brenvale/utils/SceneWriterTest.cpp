/*
 * Checks the text that DataOperations produces for components, entities and whole engines. Each
 * test builds objects in memory or loads them through the fixture, then compares the writer's
 * output with a literal, so attribute order and spacing count as much as the values. Three forms
 * appear: a component written whole, a component reduced to its differences from a template, and
 * an entity whose Prefab name finds a template that decides which components and attributes are
 * written. The round trip test closes the loop by reading the output back and writing it again.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace scene_test {
namespace {

class SceneWriter : public SceneTest {
protected:
    // The prefab set goes in with the engine because instances are written relative to their
    // templates. A test that expects the short form of an instance must call loadPrefabs() first.
    std::string written() { return DataOperations::engineToString(engine(), prefabs()); }
};

TEST_F(SceneWriter, ComponentIsWrittenWithEveryField) {
    Sprite s;
    s.layer = 2;
    // One string holds a quote, a less-than sign, an ampersand and a newline, so the expected text
    // shows each of them as an entity or character reference. The visible field is left at its
    // default and must still be written.
    s.drawable = "a\"<&\nb";
    EXPECT_EQ(
        DataOperations::componentToString(s),
        R"(<component cclass="test.scene::Sprite" layer="2" drawable="a&quot;&lt;&amp;&#10;b" visible="true"/>)");
}

TEST_F(SceneWriter, BehaviourWritesItsScriptFields) {
    struct Case {
        const char* name;
        const char* key;
        bool withObject;
        const char* expected;
    };
    // The rows separate where script fields come from. With an object, its current value is
    // written, hence speed 3. With a registered key alone, the class defaults appear, hence speed
    // 1. With an unregistered key or "none", there are no script fields to list and just the key
    // is written.
    const Case cases[] = {
        {"own script", "scripts::Walker", true,
         R"(<component cclass="brenvale.components::Behaviour" script="scripts::Walker" speed="3" say="hi"/>)"},
        {"no script object yet", "scripts::Walker", false,
         R"(<component cclass="brenvale.components::Behaviour" script="scripts::Walker" speed="1" say="hi"/>)"},
        {"unregistered key", "scripts::Gone", false,
         R"(<component cclass="brenvale.components::Behaviour" script="scripts::Gone"/>)"},
        {"no script", "none", false, R"(<component cclass="brenvale.components::Behaviour" script="none"/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Behaviour b;
        // The key is set before any script object exists, which is the state the rows without an
        // object leave the component in.
        b.script->file = c.key;
        if (c.withObject) {
            auto w = std::make_shared<Walker>();
            w->speed = 3;
            b.setScriptClass(w);
        }
        EXPECT_EQ(DataOperations::componentToString(b), c.expected);
        EXPECT_EQ(static_cast<bool>(b.script_class()), c.withObject);  // writing makes no script object
    }
}

TEST_F(SceneWriter, DifferenceHoldsOnlyTheFieldsThatDiffer) {
    // Both sprites start equal to the template. An unchanged one must give an empty string rather
    // than an element with no attributes, and layer 5 must bring no other field along.
    Sprite templ, same, other;
    other.layer = 5;
    EXPECT_EQ(DataOperations::componentDifferenceToString(same, templ), "");
    EXPECT_EQ(DataOperations::componentDifferenceToString(other, templ),
              R"(<component cclass="test.scene::Sprite" layer="5"/>)");
}

TEST_F(SceneWriter, PrefabInstanceMovedIsPrefabTransformAndBehaviour) {
    loadPrefabs();
    for (const char* name : {"crate", "walker"}) {
        auto e = prefabs().getFromPool(name);
        // Only x is changed, yet Transform is expected with its remaining fields too, such as the
        // crate's y of 2. The walker's Behaviour is likewise written in full although the test
        // does not touch it.
        e->get<Transform>()->x = 12;
        engine().addEntity(e);
    }
    EXPECT_EQ(
        written(),
        "<level><entity>"
        R"(<component cclass="brenvale.components::Prefab" name="crate"/>)"
        R"(<component cclass="brenvale.components::Transform" x="12" y="2" scale_x="1" scale_y="1" rotation="0" mirror="false"/>)"
        "</entity><entity>"
        R"(<component cclass="brenvale.components::Prefab" name="walker"/>)"
        R"(<component cclass="brenvale.components::Transform" x="12" y="0" scale_x="1" scale_y="1" rotation="0" mirror="false"/>)"
        R"(<component cclass="brenvale.components::Behaviour" script="scripts::Walker" speed="5" say="hi"/>)"
        "</entity></level>");
}

TEST_F(SceneWriter, PrefabInstanceLeavesOutComponentsTheTemplateLacks) {
    loadPrefabs();
    auto e = prefabs().getFromPool("rock");
    // The template has no Label, so the added one is absent from the expected text, while the
    // Sprite shrinks to its changed layer.
    e->add(std::make_shared<Label>());
    e->get<Sprite>()->layer = 6;
    engine().addEntity(e);
    EXPECT_EQ(DataOperations::entityToString(*e, prefabs()),
              "<entity>"
              R"(<component cclass="brenvale.components::Prefab" name="rock"/>)"
              R"(<component cclass="test.scene::Sprite" layer="6"/>)"
              "</entity>");
}

TEST_F(SceneWriter, EntityWithoutTemplateIsWrittenWhole) {
    auto e = std::make_shared<Entity>();
    auto p = std::make_shared<Prefab>();
    // No template goes by this name, so there is nothing to compare with. Prefab then keeps its
    // precache attribute, which an instance with a template omits, and Extra is written with its
    // default amount.
    p->name = "unknown";
    e->add(p);
    e->add(std::make_shared<Extra>());
    EXPECT_EQ(DataOperations::entityToString(*e, prefabs()),
              "<entity>"
              R"(<component cclass="brenvale.components::Prefab" name="unknown" precache="0"/>)"
              R"(<component cclass="test.scene::Extra" amount="0"/>)"
              "</entity>");
}

TEST_F(SceneWriter, EntityWithAnExcludedComponentIsLeftOut) {
    auto kept = std::make_shared<Entity>();
    auto left = std::make_shared<Entity>();
    left->add(std::make_shared<Extra>());
    left->add(std::make_shared<Guard>());
    // The excluded entity goes in first, and the one kept has no components. The single empty
    // entity element in the result therefore comes from the second one.
    engine().addEntity(left);
    engine().addEntity(kept);
    EXPECT_EQ(DataOperations::entityToString(*left, prefabs()), "");
    EXPECT_EQ(written(), "<level><entity></entity></level>");
}

TEST_F(SceneWriter, ReadWriteReadGivesTheSameDocument) {
    loadPrefabs();
    // The text is already in the form the writer produces, including attribute order, escapes and
    // a Sprite reduced to one attribute. Without that, comparing the first output with it would
    // fail even if no data were lost.
    const std::string scene =
        "<level><entity>"
        R"(<component cclass="brenvale.components::Prefab" name="walker"/>)"
        R"(<component cclass="brenvale.components::Transform" x="3.5" y="-2" scale_x="1" scale_y="1" rotation="0.25" mirror="true"/>)"
        R"(<component cclass="test.scene::Sprite" layer="9"/>)"
        R"(<component cclass="brenvale.components::Behaviour" script="scripts::Walker" speed="5" say="&quot;a&lt;b&amp;c&#10;d&quot;"/>)"
        "</entity><entity>"
        R"(<component cclass="test.scene::Label" text="tab&#9;quote&quot;"/>)"
        "</entity></level>";
    loadScene(scene);
    const std::string first = written();
    EXPECT_EQ(first, scene);
    // Without clearing, the second load would add to the entities of the first, and entityAt(0)
    // would not show what the second reading made.
    DataOperations::clearEngine(engine());
    loadScene(first);
    EXPECT_EQ(written(), first);
    const auto w = std::dynamic_pointer_cast<Walker>(entityAt(0)->get<Behaviour>()->script_class());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->say, "\"a<b&c\nd\"");
    EXPECT_EQ(entityAt(1)->get<Label>()->text, "tab\tquote\"");
}

TEST_F(SceneWriter, EngineToXMLParsesTheText) {
    engine().addEntity(std::make_shared<Entity>());
    const auto doc = DataOperations::engineToXML(engine(), prefabs());
    EXPECT_STREQ(doc->document_element().name(), "level");
    EXPECT_STREQ(doc->document_element().first_child().name(), "entity");
}

}  // namespace
}  // namespace scene_test
