/*
 * Checks how values compare, strictly by kind or loosely across kinds, and how records keep their
 * order and are cloned. Lists and records are held through shared pointers, so several checks turn
 * on whether two values share one object.
 */
#include "platform/reflect/Value.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::reflect;

TEST(Value, KindsStayDistinct) {
    EXPECT_TRUE(Value(1).isInt());
    EXPECT_TRUE(Value(1u).isUint());
    EXPECT_TRUE(Value(1.0).isNumber());
    EXPECT_FALSE(Value(1).deepEquals(Value(1.0)));
    // Here NaN matches NaN, unlike in the loose comparison below.
    EXPECT_TRUE(Value(std::nan("")).deepEquals(Value(std::nan(""))));
}

TEST(Value, LooseEqualityFollowsTheScriptingModel) {
    struct Case {
        Value a, b;
        bool equal;
    };
    const auto list = Value::newList({Value(1)});
    // Text against a number compares as numbers, but two texts compare as text, so "5" and "5.0"
    // differ. Lists are equal only when they are the same object, not when their contents match.
    const Case cases[] = {
        {Value(5), Value("5"), true},
        {Value(5.0), Value(5u), true},
        {Value(true), Value(1), true},
        {Value("a"), Value("a"), true},
        {Value("5"), Value("5.0"), false},
        {Value(), Value(), true},
        {Value(), Value(0), false},
        {list, list, true},
        {list, Value::newList({Value(1)}), false},
        {Value(std::nan("")), Value(std::nan("")), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.a.looseEquals(c.b), c.equal) << c.a.toText() << " vs " << c.b.toText();
}

TEST(Record, KeepsInsertionOrderAndPlaceOnReplace) {
    Record r;
    r.set("b", 1);
    r.set("a", 2);
    r.set("b", 3);
    std::vector<std::string> keys;
    for (const auto& [k, v] : r) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(r.get("b").asInt(), 3);
    // Erasing the first entry shifts the one behind it, and a lookup of "a" must still find its
    // value.
    EXPECT_TRUE(r.erase("b"));
    EXPECT_EQ(r.get("a").asInt(), 2);
    EXPECT_TRUE(r.get("b").isNone());
}

TEST(Record, CloneCopiesListsOneLevelDeepAndSharesTheRest) {
    Record r;
    auto inner = Value::newList({Value::newList({Value(1)})});
    auto rec = Value::newRecord();
    r.set("list", inner);
    r.set("rec", rec);
    auto c = cloneRecord(r);
    EXPECT_NE(c->get("list").listPtr(), inner.listPtr());
    // The outer list is new but its element is not, so a change inside the nested list would show
    // in both records.
    EXPECT_EQ(c->get("list").list()[0].listPtr(), inner.list()[0].listPtr());
    EXPECT_EQ(c->get("rec").recordPtr(), rec.recordPtr());
}
