#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "brenvale/utils/DataOperations.h"
#include "platform/reflect/NumberText.h"
#include "support/ValueMatchers.h"

using brenvale::utils::DataOperations;
using platform::reflect::List;
using platform::reflect::Record;
using platform::reflect::Value;

namespace {

Value I(int32_t v) {
    return Value(v);
}
Value U(uint32_t v) {
    return Value(v);
}
Value N(double v) {
    return Value(v);
}
Value T(const char* v) {
    return Value(v);
}
Value B(bool v) {
    return Value(v);
}
Value L(std::initializer_list<Value> items) {
    return Value::newList(List(items));
}
Value R(std::initializer_list<std::pair<const char*, Value>> entries) {
    Value r = Value::newRecord();
    for (const auto& [k, v] : entries) r.record().set(k, v);
    return r;
}

void expectValue(const Value& actual, const Value& expected, const std::string& input) {
    EXPECT_THAT(actual, support::DeepEquals(expected)) << "input <" << input << ">";
}

}  // namespace

TEST(ObjectNotation, ScalarRuleInOrder) {
    const std::pair<const char*, Value> cases[] = {
        // 1: quoted texts lose their first and last characters, whatever they are.
        {"'idle'", T("idle")},
        {"''", T("")},
        {"'", T("")},
        {" 'x'", T("'x")},
        {"'x' ", T("x'")},
        {"'a,b'", T("a,b")},
        {"'true'", B(true)},
        {"'false'", B(false)},
        {"'untrue story'", B(true)},
        {"'is false'", B(false)},
        {"'0.5'", T("0.5")},
        // 2: the words anywhere.
        {"true", B(true)},
        {"false", B(false)},
        {"xfalsetrue", B(true)},
        // 3: a point gives a Number through the standard conversion.
        {"0.5", N(0.5)},
        {" -3.75 ", N(-3.75)},
        {"1.5e-7", N(1.5e-7)},
        {"2.", N(2)},
        // 4: an "x" gives an unsigned integer.
        {"0xFF", U(255)},
        {"0xffffff", U(0xffffff)},
        {"0x1FFFFFFFF", U(0xFFFFFFFF)},
        {"0xZZ", U(0)},
        {"box", U(0)},
        // 5: otherwise a 32-bit integer, truncated and wrapped.
        {"0", I(0)},
        {"-1", I(-1)},
        {"", I(0)},
        {" 12 ", I(12)},
        {"1e3", I(1000)},
        {"1e-7", I(0)},
        {"3000000000", I(-1294967296)},
        {"word", I(0)},
        {"1b:2", I(0)},
    };
    for (const auto& [text, expected] : cases)
        expectValue(DataOperations::stringToTypedVariable(text), expected, text);
    // The standard conversion reads the whole text or nothing.
    EXPECT_TRUE(std::isnan(DataOperations::stringToTypedVariable("0.5px").asNumber()));
}

TEST(ObjectNotation, BooleanIsTrueWhenTheTextHoldsTrue) {
    EXPECT_TRUE(DataOperations::stringToBoolean("'true'"));
    EXPECT_TRUE(DataOperations::stringToBoolean("untrue"));
    EXPECT_FALSE(DataOperations::stringToBoolean("True"));
    EXPECT_FALSE(DataOperations::stringToBoolean("false"));
    EXPECT_FALSE(DataOperations::stringToBoolean(""));
}

TEST(ObjectNotation, ListsSplitAtEveryComma) {
    const std::pair<const char*, Value> cases[] = {
        {"", L({})},
        {",", L({I(0), I(0)})},
        {"1,,2", L({I(1), I(0), I(2)})},
        {"1,2,", L({I(1), I(2), I(0)})},
        {"0,0,2,0,0", L({I(0), I(0), I(2), I(0), I(0)})},
        {"'player'", L({T("player")})},
        {"'a', 'b'", L({T("a"), T("b")})},
        // Only one leading blank goes; the next one is the piece's first character.
        {"'a',  'b'", L({T("a"), T("'b")})},
        // A blank after the closing quote keeps that quote.
        {"'a' ,'b'", L({T("a'"), T("b")})},
        // Commas inside quotes split too.
        {"'a,b'", L({T(""), T("")})},
        {" 1, 0x10, 0.5, true", L({I(1), U(16), N(0.5), B(true)})},
        {"'-1','0','0','-1'", L({T("-1"), T("0"), T("0"), T("-1")})},
    };
    for (const auto& [text, expected] : cases)
        expectValue(DataOperations::stringToArray(text), expected, text);
}

TEST(ObjectNotation, RecordsReadByPosition) {
    const std::pair<const char*, Value> cases[] = {
        {"{rating:-1, num:0, score:0}", R({{"rating", I(-1)}, {"num", I(0)}, {"score", I(0)}})},
        {"{intro:0, outro:0, score:0, curDay:0, coins:0, gardens:[0,0,2,0,0], guns:[1,0,0,0,0], walls:0, "
         "partners:[0,0,0,0]}",
         R({{"intro", I(0)},
            {"outro", I(0)},
            {"score", I(0)},
            {"curDay", I(0)},
            {"coins", I(0)},
            {"gardens", L({I(0), I(0), I(2), I(0), I(0)})},
            {"guns", L({I(1), I(0), I(0), I(0), I(0)})},
            {"walls", I(0)},
            {"partners", L({I(0), I(0), I(0), I(0)})}})},
        // A blank in a value makes the next key start after it, unless ", " separates the pairs.
        {"{name:'a b',size:2}", R({{"name", T("a b")}, {"b',size", I(2)}})},
        {"{name:'a b', size:2}", R({{"name", T("a b")}, {"size", I(2)}})},
        {"{text:'a,b',size:2}", R({{"text", T("a,b")}, {"size", I(2)}})},
        {"{label:'idle', frame:2}", R({{"label", T("idle")}, {"frame", I(2)}})},
        {"{prefab:'rock', dynamicFriction:0.5}", R({{"prefab", T("rock")}, {"dynamicFriction", N(0.5)}})},
        {"{prefab:'', elasticity:0, dynamicFriction:1, staticFriction:2, density:1, rollingFriction:0.001}",
         R({{"prefab", T("")},
            {"elasticity", I(0)},
            {"dynamicFriction", I(1)},
            {"staticFriction", I(2)},
            {"density", I(1)},
            {"rollingFriction", N(0.001)}})},
        {"{font:'TAVERLIN_SANDOME',color:'16777215',size:'25',bold:'true',italic:'true',align:'left',"
         "html:'false',fieldWidth:'0',text:'RESET PROGRESS?'}",
         R({{"font", T("TAVERLIN_SANDOME")},
            {"color", T("16777215")},
            {"size", T("25")},
            {"bold", B(true)},
            {"italic", B(true)},
            {"align", T("left")},
            {"html", B(false)},
            {"fieldWidth", T("0")},
            {"text", T("RESET PROGRESS?")}})},
        {"{types:['player', 'enemy'], n:1}", R({{"types", L({T("player"), T("enemy")})}, {"n", I(1)}})},
        {"{a:[],b:[,]}", R({{"a", L({})}, {"b", L({I(0), I(0)})}})},
        // The list ends at its first "]", wherever that is.
        {"{a:[1,2, b:[3]}", R({{"a", L({I(1), I(2), I(0)})}, {"b", L({I(3)})}})},
        // A repeated key keeps its place and takes the later value.
        {"{a:1, b:2, a:3}", R({{"a", I(3)}, {"b", I(2)}})},
        {"{:1}", R({{"", I(1)}})},
        {"{a:}", R({{"a", I(0)}})},
    };
    for (const auto& [text, expected] : cases)
        expectValue(DataOperations::stringToObject(text), expected, text);
}

TEST(ObjectNotation, MalformedRecordsEndAndStayInsideTheText) {
    const std::pair<const char*, Value> cases[] = {
        // No next key can start past the current one: the rest is the last value.
        {"{a:1b:2}", R({{"a", I(0)}})},
        {"{a,b:1c:2}", R({{"a,b", I(0)}, {"b", I(0)}})},
        {"{a:{b:1}}", R({{"a", I(0)}})},
        // A blank before a colon starts the next key there, as the reading rule says.
        {"{a :1,b:2}", R({{"a ", I(1)}, {"", I(1)}, {"b", I(2)}})},
        // A list without its "]" runs to the end of its value.
        {"{a:[1,2}", R({{"a", L({I(1), I(2)})}})},
        {"{a:[1,2, b:3}", R({{"a", L({I(1), I(2)})}, {"b", I(3)}})},
        {"{a:[}", R({{"a", L({})}})},
        // A separator before the value's start, or none at all, leaves the value empty.
        {"{a,b:1 c:2}", R({{"a,b", I(0)}, {"c", I(2)}})},
        {"{a:1 b:2}", R({{"a", I(0)}, {"b", I(2)}})},
        // No colon: no pair.
        {"{}", R({})},
        {"", R({})},
        {"{", R({})},
        {"{abc}", R({})},
        {":", R({})},
        {"{:}", R({{"", I(0)}})},
    };
    for (const auto& [text, expected] : cases)
        expectValue(DataOperations::stringToObject(text), expected, text);
}

TEST(ObjectNotation, SetInstanceVariableValueByHeldKind) {
    struct Case {
        Value held;  // none: the name is not in the target
        const char* text;
        Value expected;
    };
    const Case cases[] = {
        {I(5), "7", N(7)},
        {U(3), "0x10", N(16)},
        {N(1.5), "2.25", N(2.25)},
        {N(1.5), "'2'", N(std::nan(""))},
        {B(false), "'true'", B(true)},
        {B(true), "1", B(false)},
        {Value(), "{a:1, b:'x'}", R({{"a", I(1)}, {"b", T("x")}})},
        {Value(), "[1,'two']", L({I(1), T("two")})},
        {Value(), "[", L({})},
        {Value(), "{", R({})},
        {Value(), "'hi'", T("hi")},
        {Value(), "3", I(3)},
        {Value(), "0.5", N(0.5)},
        {Value(), "", I(0)},
        {T("old"), "4", I(4)},
        {T("old"), "true", B(true)},
        {R({{"k", I(1)}}), "[]", L({})},
        {L({I(1)}), "{k:2}", R({{"k", I(2)}})},
    };
    for (const auto& c : cases) {
        Record target;
        target.set("other", T("kept"));
        if (!c.held.isNone()) target.set("field", c.held);
        DataOperations::setInstanceVariableValue(target, "field", c.text);
        const Value got = target.get("field");
        if (c.expected.isNumber() && std::isnan(c.expected.asNumber()))
            EXPECT_TRUE(got.isNumber() && std::isnan(got.asNumber())) << c.text;
        else
            expectValue(got, c.expected, c.text);
        expectValue(target.get("other"), T("kept"), c.text);
    }
}

TEST(ObjectNotation, SetInstanceVariablesFromObjectFlatAndNested) {
    Record flat;
    flat.set("a", T("1"));
    flat.set("b", T("'x'"));
    flat.set("c", T("true"));
    flat.set("d", I(5));
    Record target;
    target.set("a", N(0));
    DataOperations::setInstanceVariablesFromObject(flat, target);
    expectValue(Value(std::make_shared<Record>(target)),
                R({{"a", N(1)}, {"b", T("x")}, {"c", B(true)}, {"d", I(5)}}), "flat");

    // Groups apply in document order: the second group's "a" meets the int the first one stored.
    const Value nested =
        R({{"g1", R({{"a", T("1")}})}, {"s", T("7")}, {"g2", R({{"a", T("2")}, {"b", T("3")}})}});
    Record config;
    DataOperations::setInstanceVariablesFromObject(nested.record(), config, true);
    expectValue(Value(std::make_shared<Record>(config)), R({{"a", N(2)}, {"b", I(3)}}), "nested");
}

TEST(ObjectNotation, SetInstanceVariablesFromObjectIntoItself) {
    const Value groups = R({{"g", R({{"a", T("1")}, {"b", T("2")}})}});
    DataOperations::setInstanceVariablesFromObject(groups.record(), groups.record(), true);
    EXPECT_EQ(groups.record().size(), 3u);
    expectValue(groups.record().get("b"), I(2), "itself");
}
