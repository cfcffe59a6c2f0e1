/*
 * Tests the codecs for physics fields: collision groups, lists of groups, body types, polygon
 * points and materials. A table takes texts through reading, writing, copying and comparing, and
 * single tests then cover the finer rules. Materials have the most of these, since numbers left
 * out of their text come from a named preset. The presets are looked up in BrenApp::config, so the
 * fixture installs a configuration with two of them before a test runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/ColliderPolygon.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/views/valueEditors/CollisionGroupValueEditor.h"
#include "brenvale/views/valueEditors/CollisionsListValueEditor.h"
#include "brenvale/views/valueEditors/PhysicsBodyTypeValueEditor.h"
#include "brenvale/views/valueEditors/PhysicsMaterialValueEditor.h"
#include "brenvale/views/valueEditors/PointsArrayValueEditor.h"
#include "platform/reflect/Record.h"
#include "support/CaseNames.h"
#include "support/RunState.h"
#include "support/TempFolder.h"

namespace {

using brenvale::BrenApp;
using brenvale::objects::PhysicsMaterial;
using brenvale::views::valueEditors::ValueCodec;
using platform::reflect::Record;
using platform::reflect::Value;
namespace ve = brenvale::views::valueEditors;

// The configuration carries the presets "rock" and "wood", as the materials document gives them: texts.
class PhysicsCodecs : public ::testing::Test {
protected:
    // Constructed before SetUp replaces BrenApp::config and destroyed after folder_, so its
    // lifetime spans that change.
    support::RunStateScope runState_;

    void SetUp() override {
        // The path for saves lies in the test's temporary folder. Using folder_ here is fine
        // although it is declared further down, because members are constructed before SetUp runs.
        BrenApp::config = std::make_shared<brenvale::utils::GameConfig>(800, 500, nullptr, savesFile());
        auto& presets = *BrenApp::config->materialPrefabs;
        // Both presets match a fresh material except in rolling friction, 0.01 here against 0.001
        // there, so that number tells whether a value came from the preset.
        presets.set("rock", preset("0", "1", "2", "1", "0.01"));
        presets.set("wood", preset("0", "1", "2", "1", "0.01"));
    }
    std::string savesFile() const { return (folder_ / "saves.db").string(); }
    support::TempFolder folder_;
    // Five strings in a row, so the compiler cannot catch a swap. The order is that of the written
    // material: elasticity, dynamic friction, static friction, density, rolling friction.
    static Value preset(const char* e, const char* df, const char* sf, const char* d, const char* rf) {
        Value record = Value::newRecord();
        record.record().set("elasticity", e);
        record.record().set("dynamicFriction", df);
        record.record().set("staticFriction", sf);
        record.record().set("density", d);
        record.record().set("rollingFriction", rf);
        return record;
    }
};

// An aggregate with a base class, so the first item of a row is the name that NamedCase holds,
// followed by the members below.
struct RoundTrip : support::NamedCase {
    ValueCodec codec;
    std::string text;     // read
    std::string written;  // the attribute text written back, before escaping
};

class CodecRoundTrip : public PhysicsCodecs, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(CodecRoundTrip, ReadsAndWritesBack) {
    const RoundTrip c = GetParam();
    const Value value = c.codec.deserialize(c.text);
    EXPECT_EQ(c.codec.serialize("f", value), " f=\"" + c.written + "\"");
    const Value copy = c.codec.copy(value);
    EXPECT_TRUE(c.codec.compare(value, copy));
    // These values belong to the component that holds them, so a copy must be a separate object
    // with equal content.
    EXPECT_NE(copy.object(), value.object());
    EXPECT_EQ(c.codec.serialize("f", copy), c.codec.serialize("f", value));
    EXPECT_FALSE(c.codec.compare(value, Value()));
    EXPECT_EQ(c.codec.serialize("f", Value()), "");
}

// A material is written with its preset's name and the numbers that differ from the preset. For
// 'rock', a dynamic friction of 0.5 differs from 1 and is kept, while a density of 1 equals the
// preset's and is dropped. With an empty or unknown preset name there is nothing to compare with,
// so all five numbers are written. Names are not checked against a list: the group "nosuch" comes
// back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodecRoundTrip,
    ::testing::Values(
        RoundTrip{"Group", ve::codecOf<ve::CollisionGroupValueEditor>(), "bullet", "bullet"},
        RoundTrip{"UnknownGroupKept", ve::codecOf<ve::CollisionGroupValueEditor>(), "nosuch", "nosuch"},
        RoundTrip{"BodyType", ve::codecOf<ve::PhysicsBodyTypeValueEditor>(), "dynamic", "dynamic"},
        RoundTrip{"OneName", ve::codecOf<ve::CollisionsListValueEditor>(), "['player']", "['player']"},
        RoundTrip{"SeveralNames", ve::codecOf<ve::CollisionsListValueEditor>(),
                  "['destructable','bullet','enemy','friendly','exit','player','particle']",
                  "['destructable','bullet','enemy','friendly','exit','player','particle']"},
        RoundTrip{"EmptyList", ve::codecOf<ve::CollisionsListValueEditor>(), "[]", "[]"},
        RoundTrip{"Triangle", ve::codecOf<ve::PointsArrayValueEditor>(), "['-1','0','0','-1','1','0']",
                  "['-1','0','0','-1','1','0']"},
        RoundTrip{"Decimals", ve::codecOf<ve::PointsArrayValueEditor>(), "['0.5','-12.25','3','4']",
                  "['0.5','-12.25','3','4']"},
        RoundTrip{"NoPoints", ve::codecOf<ve::PointsArrayValueEditor>(), "[]", "[]"},
        RoundTrip{"PresetAlone", ve::codecOf<ve::PhysicsMaterialValueEditor>(), "{prefab:'wood'}",
                  "{prefab:'wood'}"},
        RoundTrip{"PresetChanged", ve::codecOf<ve::PhysicsMaterialValueEditor>(),
                  "{prefab:'rock', dynamicFriction:0.5}", "{prefab:'rock', dynamicFriction:0.5}"},
        RoundTrip{"PresetValueGivenAgain", ve::codecOf<ve::PhysicsMaterialValueEditor>(),
                  "{prefab:'rock', density:1}", "{prefab:'rock'}"},
        RoundTrip{"FreshCollider", ve::codecOf<ve::PhysicsMaterialValueEditor>(),
                  "{prefab:'', elasticity:0, dynamicFriction:1, staticFriction:2, density:1, "
                  "rollingFriction:0.001}",
                  "{prefab:'', elasticity:0, dynamicFriction:1, staticFriction:2, density:1, "
                  "rollingFriction:0.001}"},
        RoundTrip{"MissingPresetAllGiven", ve::codecOf<ve::PhysicsMaterialValueEditor>(),
                  "{prefab:'gone', elasticity:0.5, dynamicFriction:1, staticFriction:2, density:3, "
                  "rollingFriction:0.25}",
                  "{prefab:'gone', elasticity:0.5, dynamicFriction:1, staticFriction:2, density:3, "
                  "rollingFriction:0.25}"}),
    support::caseName);

TEST_F(PhysicsCodecs, FreshColliderMaterialIsWrittenWithAllFive) {
    // Built directly and not read from text, so the numbers are the class's own defaults. They
    // must be written in full, because an empty preset name gives a later reader no source for
    // omitted ones.
    const Value fresh(std::make_shared<PhysicsMaterial>());
    EXPECT_EQ(ve::PhysicsMaterialValueEditor::serialize("material", fresh),
              " material=\"{prefab:'', elasticity:0, dynamicFriction:1, staticFriction:2, density:1, "
              "rollingFriction:0.001}\"");
}

TEST_F(PhysicsCodecs, MaterialWithoutPresetAndAValueMissingIsAnError) {
    // No preset is called 'gone', so the four numbers left out have no source, and the codec
    // throws instead of filling in defaults.
    EXPECT_THROW(ve::PhysicsMaterialValueEditor::deserialize("{prefab:'gone', elasticity:0}"),
                 std::invalid_argument);
}

TEST_F(PhysicsCodecs, MaterialTakesOmittedNumbersFromThePreset) {
    const auto material = ve::PhysicsMaterialValueEditor::deserialize("{prefab:'rock', elasticity:0.75}")
                              .objectAs<PhysicsMaterial>();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->prefab, "rock");
    // The text's 0.75 wins over the preset's 0. Of the numbers taken from the preset, 0.01 is the
    // telling one, as a fresh material has 0.001 there, while its static friction is 2 just like
    // the preset's.
    EXPECT_DOUBLE_EQ(material->data->elasticity, 0.75);
    EXPECT_DOUBLE_EQ(material->data->rollingFriction, 0.01);
    EXPECT_DOUBLE_EQ(material->data->staticFriction, 2);
}

TEST_F(PhysicsCodecs, TinyMaterialValueWithoutPointReadsAsZero) {
    const auto material = ve::PhysicsMaterialValueEditor::deserialize("{prefab:'rock', rollingFriction:1e-7}")
                              .objectAs<PhysicsMaterial>();
    // The text 1e-7 has no decimal point and comes out as 0. The entry still counts as given, so
    // the preset's 0.01 does not take its place.
    EXPECT_DOUBLE_EQ(material->data->rollingFriction, 0);
}

TEST_F(PhysicsCodecs, ShorterListsCompareUnequal) {
    const auto lists = ve::codecOf<ve::CollisionsListValueEditor>();
    // The shorter list is the beginning of the longer one, so comparing the common items is not
    // enough and the lengths must be compared too.
    EXPECT_FALSE(lists.compare(lists.deserialize("['enemy','player']"), lists.deserialize("['enemy']")));
    const auto points = ve::codecOf<ve::PointsArrayValueEditor>();
    EXPECT_FALSE(points.compare(points.deserialize("['1','2','3']"), points.deserialize("['1','2']")));
}

TEST_F(PhysicsCodecs, SetToChangesTheValueTheFieldHolds) {
    brenvale::components::ColliderBox box;
    // These copies of the pointers keep the old objects alive. If setTo replaced one, its address
    // could not be reused by the new object, so the comparisons below are reliable.
    const auto heldMaterial = box.material;
    const auto heldData = box.material->data;
    ve::PhysicsMaterialValueEditor::setTo(
        box, "material", ve::PhysicsMaterialValueEditor::deserialize("{prefab:'rock', density:4}"));
    EXPECT_EQ(box.material, heldMaterial);
    EXPECT_EQ(box.material->data, heldData);  // shapes share these numbers
    EXPECT_EQ(box.material->prefab, "rock");
    // Read through the pointer taken before setTo, which shows that the new density reaches
    // whoever already held the numbers.
    EXPECT_DOUBLE_EQ(heldData->density, 4);

    brenvale::components::Collisions collisions;
    const auto heldList = collisions.collideWith;
    ve::CollisionsListValueEditor::setTo(collisions, "collideWith",
                                         ve::CollisionsListValueEditor::deserialize("['enemy']"));
    EXPECT_EQ(collisions.collideWith, heldList);
    EXPECT_EQ(heldList->types, std::vector<std::string>{"enemy"});
    ve::CollisionGroupValueEditor::setTo(collisions, "collisionGroup",
                                         ve::CollisionGroupValueEditor::deserialize("bullet"));
    EXPECT_EQ(collisions.collisionGroup->group, "bullet");

    brenvale::components::ColliderPolygon polygon;
    // One point replaces the three of a fresh polygon, so setTo must drop the old coordinates and
    // not just overwrite the first two.
    ve::PointsArrayValueEditor::setTo(polygon, "pointsArray",
                                      ve::PointsArrayValueEditor::deserialize("['1','2']"));
    EXPECT_EQ(polygon.pointsArray->points, (std::vector<double>{1, 2}));

    brenvale::components::RigidBody body;
    ve::PhysicsBodyTypeValueEditor::setTo(body, "type",
                                          ve::PhysicsBodyTypeValueEditor::deserialize("kinematic"));
    EXPECT_EQ(body.type->group, "kinematic");
}

TEST_F(PhysicsCodecs, CopiesAreIndependent) {
    const Value list = ve::CollisionsListValueEditor::deserialize("['enemy']");
    const Value copy = ve::CollisionsListValueEditor::copy(list);
    copy.objectAs<brenvale::objects::CollisionsList>()->types.push_back("player");
    EXPECT_EQ(list.objectAs<brenvale::objects::CollisionsList>()->types.size(), 1u);
    // A material keeps its numbers in an object of its own behind data, so the copy has to go one
    // level deeper. If data were shared, the 9 set below would show in the original, whose density
    // is the preset's 1.
    const Value material = ve::PhysicsMaterialValueEditor::deserialize("{prefab:'rock'}");
    const Value materialCopy = ve::PhysicsMaterialValueEditor::copy(material);
    materialCopy.objectAs<PhysicsMaterial>()->data->density = 9;
    EXPECT_DOUBLE_EQ(material.objectAs<PhysicsMaterial>()->data->density, 1);
}

TEST_F(PhysicsCodecs, TextsAreEscapedForTheAttribute) {
    // The reader is given the plain character, and the writer turns it into an XML entity, so the
    // text can stand inside an attribute. The table's texts hold nothing that needs this.
    EXPECT_EQ(
        ve::CollisionGroupValueEditor::serialize("g", ve::CollisionGroupValueEditor::deserialize("a<b")),
        " g=\"a&lt;b\"");
}

}  // namespace
