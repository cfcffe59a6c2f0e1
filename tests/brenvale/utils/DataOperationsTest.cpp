/*
 * Checks the static helpers of DataOperations: values going to and from attribute text, the
 * registries of components and scripts, sorted label lists, and emptying an engine. A type name
 * such as "Number" picks a codec, and a name without one takes a plain fallback, so the first
 * tests register their codecs before they convert anything. Codecs, components, scripts and
 * exclusions are reached through static calls, not through an object a test owns, so they can
 * outlast a single test. Two small reflected classes supply fields and class identities to work
 * on.
 */
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/Registration.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "brenvale/views/valueEditors/BooleanValueEditor.h"
#include "brenvale/views/valueEditors/IntValueEditor.h"
#include "brenvale/views/valueEditors/NumberValueEditor.h"
#include "brenvale/views/valueEditors/StringValueEditor.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/Entity.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/reflect/ClassTable.h"

using brenvale::utils::DataOperations;
using platform::ecs::Engine;
using platform::ecs::Entity;
using namespace platform::reflect;
namespace ve = brenvale::views::valueEditors;

namespace {

// Has one field for each kind of value the tests set: a double, an int32_t, a string and a list.
// The list pointer starts null, and the dispatch test relies on that to see that a rejected value
// leaves it alone.
struct Crate : Object {
    BV_REFLECT(Crate)
    double weight = 1;
    int32_t slots = 2;
    std::string label = "crate";
    ListPtr items;
};

struct Lid : Object {
    BV_REFLECT(Lid)
    bool bOpen = false;
};

// Leaves "uint" and "Array" without a codec on purpose, because the dispatch test uses those two
// names to reach the fallback. Registering either here would change what that test measures.
void registerScalarCodecs() {
    brenvale::utils::addCodec<ve::BooleanValueEditor>("Boolean");
    brenvale::utils::addCodec<ve::NumberValueEditor>("Number");
    brenvale::utils::addCodec<ve::StringValueEditor>("String");
    brenvale::utils::addCodec<ve::IntValueEditor>("int");
}

}  // namespace

// The function-local static is built on the first call and keeps one address afterwards. That
// address serves as the identity of the class: the registry test compares pointers, not contents.
const ClassInfo& Crate::staticClass() {
    static const ClassInfo info = ClassBuilder<Crate>("test.data::Crate")
                                      .field("weight", &Crate::weight)
                                      .field("slots", &Crate::slots)
                                      .field("label", &Crate::label)
                                      .field("items", &Crate::items)
                                      .build();
    return info;
}

const ClassInfo& Lid::staticClass() {
    static const ClassInfo info = ClassBuilder<Lid>("test.data::Lid").field("bOpen", &Lid::bOpen).build();
    return info;
}

TEST(DataOperations, DispatchUsesTheCodecOrFallsBack) {
    registerScalarCodecs();
    EXPECT_EQ(DataOperations::serializeType("weight", "Number", Value(0.5)), " weight=\"0.5\"");
    // The quote has to be escaped since the text lands between the quotes of an attribute. The
    // result also starts with a space, so it can be appended straight after an element name.
    EXPECT_EQ(DataOperations::serializeType("label", "String", Value("a\"b")), " label=\"a&quot;b\"");
    EXPECT_EQ(DataOperations::deserializeType("int", "3.9").asInt(), 3);
    // Without a codec: the plain text out, the text itself in, the same value copied.
    EXPECT_EQ(DataOperations::serializeType("items", "Array", Value::newList({Value(1), Value(2)})),
              " items=\"1,2\"");
    EXPECT_EQ(DataOperations::deserializeType("Array", "[1]").text(), "[1]");
    const Value shared = Value::newList();
    EXPECT_EQ(DataOperations::copyType("Array", shared).listPtr(), shared.listPtr());
    // "uint" has no codec, so the comparison falls back to loose equality, where the number 5
    // equals the text "5". Lists compare by identity there, which is why two separate empty lists
    // differ in the next check.
    EXPECT_TRUE(DataOperations::compareType("uint", Value(5), Value("5")));
    EXPECT_FALSE(DataOperations::compareType("Array", shared, Value::newList()));
    EXPECT_FALSE(DataOperations::compareType("Number", Value(std::nan("")), Value(std::nan(""))));

    Crate c;
    DataOperations::setType("weight", "Number", c, Value(4.0));
    // The field's own type decides what is stored: the text "7" becomes the integer 7 in slots,
    // while a text offered to the list field below cannot be converted and leaves it null.
    DataOperations::setType("slots", "uint", c, Value("7"));
    DataOperations::setType("items", "Array", c, Value("not a list"));
    EXPECT_EQ(c.weight, 4);
    EXPECT_EQ(c.slots, 7);
    EXPECT_EQ(c.items, nullptr);
}

// Sends each text through read, copy, compare and write, then lets an XML parser read the written
// attribute. Going through the parser undoes the escaping, so the expected column holds plain
// text.
TEST(DataOperations, ScalarCodecsRoundTripTheirTexts) {
    registerScalarCodecs();
    struct Case {
        const char* type;
        const char* text;
        const char* written;  // what writing the read value gives
    };
    // The rows pin the edge cases of reading. "True" gives false and "untrue" gives true, so the
    // match is case-sensitive and accepts "true" inside a longer word. For int, -3.9 is cut
    // towards zero to -3, unreadable text gives 0, and 4294967297, which is 2^32 + 1, wraps to 1.
    const Case cases[] = {
        {"Boolean", "true", "true"},
        {"Boolean", "True", "false"},
        {"Boolean", "untrue", "true"},
        {"Number", "0.01", "0.01"},
        {"Number", "1e-7", "1e-7"},
        {"Number", "1e21", "1e+21"},
        {"Number", "", "0"},
        {"Number", "abc", "NaN"},
        {"Number", "-0", "0"},
        {"int", "-3.9", "-3"},
        {"int", "abc", "0"},
        {"int", "4294967297", "1"},
        {"String", "a < b & \"c\"", "a < b & \"c\""},
        {"String", "", ""},
    };
    for (const auto& c : cases) {
        const Value v = DataOperations::deserializeType(c.type, c.text);
        const Value copy = DataOperations::copyType(c.type, v);
        // NaN does not equal itself, so the "abc" row cannot pass the comparison and is let
        // through by its expected text.
        EXPECT_TRUE(DataOperations::compareType(c.type, v, copy) || std::string(c.written) == "NaN")
            << c.type << " " << c.text;
        pugi::xml_document doc;
        const std::string element = "<c" + DataOperations::serializeType("f", c.type, v) + "/>";
        ASSERT_TRUE(doc.load_string(element.c_str())) << element;
        EXPECT_STREQ(doc.first_child().attribute("f").value(), c.written) << c.type << " " << c.text;
    }
    EXPECT_EQ(DataOperations::copyType("String", Value()).text(), "null");
}

TEST(DataOperations, RegistriesAndComponentChoices) {
    DataOperations::addComponent("test.data::Crate", Crate::staticClass());
    DataOperations::addComponent("data::Lid", Lid::staticClass());  // a key that is not the class name
    DataOperations::addScript("scripts::Opener", Lid::staticClass());
    EXPECT_EQ(DataOperations::scripts().at("none"), nullptr);
    // at() throws for an absent key, so the line above also proves that "none" is a real entry
    // holding null.
    EXPECT_EQ(DataOperations::scripts().at("scripts::Opener"), &Lid::staticClass());
    // Registered once: the class table knows both classes by name.
    EXPECT_EQ(platform::reflect::ClassTable::find("test.data::Crate"), &Crate::staticClass());
    EXPECT_EQ(platform::reflect::ClassTable::find("test.data::Lid"), &Lid::staticClass());

    Entity e;
    e.add(std::make_shared<Crate>());
    e.add(std::make_shared<Lid>());
    std::vector<std::string> offered;
    // The offer leaves out components the entity already has by comparing the registered key with
    // the class name. Crate's key equals its class name, so it drops out; Lid was registered under
    // "data::Lid" while its class is "test.data::Lid", so it is still offered.
    for (const auto& item : DataOperations::generateComponentsLDS(e)) offered.push_back(item.label);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "test.data::Crate"), 0);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "data::Lid"), 1);  // never matches a class name
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));

    const auto& types = DataOperations::componentVariableTypes(Crate());
    EXPECT_EQ(types.at("weight"), "Number");
    EXPECT_EQ(types.at("items"), "Array");
    EXPECT_EQ(&types, &DataOperations::componentVariableTypes(Crate()));  // computed once

    // Done last because the exclusion goes into shared static state and nothing here takes it
    // back.
    DataOperations::excludeComponent(Lid::staticClass());
    EXPECT_TRUE(DataOperations::isExcluded(Lid::staticClass()));
    EXPECT_FALSE(DataOperations::isExcluded(Crate::staticClass()));
}

// Labels sort as text, not as numbers or by alphabet: "10" comes before "9" because '1' has a
// lower code than '9', and "B" (66) comes before "b" (98).
TEST(DataOperations, LabelDataListsSortByCharacterCodes) {
    const List items{Value("b"), Value("B"), Value(10), Value(9)};
    std::vector<std::string> labels;
    for (const auto& item : DataOperations::arrayToLabelDataStructure(items)) labels.push_back(item.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"10", "9", "B", "b"}));
    Record r;
    r.set("zeta", 1);
    r.set("Alpha", 2);
    const auto lds = DataOperations::objectToLabelDataStructure(r);
    ASSERT_EQ(lds.size(), 2u);
    EXPECT_EQ(lds[0].label, "Alpha");
    // For a record the item's data is the key itself, not the value 1 stored under it. A label
    // that is not in the list gives null.
    EXPECT_EQ(DataOperations::getItemInLDS(lds, "zeta")->data, "zeta");
    EXPECT_EQ(DataOperations::getItemInLDS(lds, "none"), nullptr);
}

TEST(DataOperations, ClearEngineRemovesEveryEntityInOrder) {
    Engine engine;
    std::vector<std::string> removed;
    engine.entityRemoved.add(&engine, [&](std::shared_ptr<Entity> e) { removed.push_back(e->name); });
    for (const char* n : {"a", "b", "c"}) engine.addEntity(std::make_shared<Entity>(n));
    // A null entity is accepted and signals nothing: the list of removed names checked below holds
    // just the three real ones, in the order they were added.
    DataOperations::removeEntity(engine, nullptr);
    DataOperations::clearEngine(engine);
    EXPECT_EQ(engine.numEntities(), 0u);
    EXPECT_EQ(removed, (std::vector<std::string>{"a", "b", "c"}));
}
