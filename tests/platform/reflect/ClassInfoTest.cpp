/*
 * Describes two small classes, one derived from the other, and checks what can be done with them
 * by name: listing fields, creating objects, reading and writing fields, and calling methods. Each
 * staticClass builds its description once through ClassBuilder, and the derived one links to its
 * base's. The last test registers a class in ClassTable and looks it up by its full name.
 */
#include "platform/reflect/ClassInfo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/reflect/ClassBuilder.h"
#include "platform/reflect/ClassTable.h"

using namespace platform::reflect;

namespace {

struct Part : Object {
    BV_REFLECT(Part)
    double x = 0;
    std::string name = "part";
    int32_t count = 0;
    // Counts its calls, so a test can see that a method found by name really ran on the object.
    void FSM_I_idle() { ++entered; }
    int entered = 0;  // run-time state: not in the field table
};

// Redeclares x, so an object holds two of them, Part::x and Gear::x; the tests use this to see
// which one a name reaches.
struct Gear : Part {
    BV_REFLECT(Gear)
    double x = 5;  // redeclared: keeps the base's place
    uint32_t color = 0;
    bool bSpinning = false;
    ListPtr teeth;
    std::shared_ptr<Part> partner;
    void FSM_U_idle() {}
};

}  // namespace

const ClassInfo& Part::staticClass() {
    // Built on the first call and kept for the whole run, so each call returns the same object and
    // its address can stand for the class.
    static const ClassInfo info = ClassBuilder<Part>("test.parts::Part")
                                      .field("x", &Part::x)
                                      .field("name", &Part::name)
                                      .field("count", &Part::count)
                                      .method("FSM_I_idle", &Part::FSM_I_idle)
                                      .build();
    return info;
}

const ClassInfo& Gear::staticClass() {
    static const ClassInfo info = ClassBuilder<Gear>("test.parts::Gear")
                                      .base<Part>()
                                      .field("x", &Gear::x)
                                      .field("color", &Gear::color)
                                      .field("bSpinning", &Gear::bSpinning)
                                      .field("teeth", &Gear::teeth)
                                      .field("partner", &Gear::partner)
                                      .method("FSM_U_idle", &Gear::FSM_U_idle)
                                      .build();
    return info;
}

TEST(ClassInfo, FieldTableHoldsOwnAndInheritedFieldsWithTypeKeys) {
    // The inherited fields come first. Gear's own x takes over the entry of Part's x at the front
    // instead of adding a second one, and an object field's type key is the name of its class.
    const auto& fields = Gear::staticClass().fields();
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& f : fields) got.emplace_back(f.name, f.typeKey);
    const std::vector<std::pair<std::string, std::string>> want = {
        {"x", "Number"},
        {"name", "String"},
        {"count", "int"},
        {"color", "uint"},
        {"bSpinning", "Boolean"},
        {"teeth", "Array"},
        {"partner", "test.parts::Part"},
    };
    EXPECT_EQ(got, want);
}

TEST(ClassInfo, FactoryAndFieldAccessUseTheMostDerivedField) {
    // The factory's result is cast down to Gear, which succeeds only if it really made the derived
    // class.
    auto gear = std::dynamic_pointer_cast<Gear>(Gear::staticClass().create());
    ASSERT_TRUE(gear);
    EXPECT_EQ(getField(*gear, "x").asNumber(), 5);
    EXPECT_TRUE(setField(*gear, "x", Value(7.5)));
    EXPECT_EQ(gear->x, 7.5);
    // The write went to Gear::x alone; the hidden base member keeps its 0.
    EXPECT_EQ(gear->Part::x, 0);
    // A member that was never given to the builder cannot be written by name, even though it
    // exists in C++.
    EXPECT_FALSE(setField(*gear, "entered", Value(1)));
    EXPECT_TRUE(getField(*gear, "missing").isNone());
}

TEST(ClassInfo, ScalarFieldsTakeImplicitConversionsOthersOnlyTheirKind) {
    Gear g;
    struct Case {
        const char* field;
        Value value;
        bool accepted;
    };
    // All cases write to the same object, so for a field written twice the later value stays:
    // count takes 3 from "3.9", then -3 from -3.9. Text is converted for scalars, but "[1]" is not
    // parsed into a list.
    const Case cases[] = {
        {"x", Value("2.5"), true},
        {"count", Value("3.9"), true},
        {"count", Value(-3.9), true},
        {"color", Value("0xFF"), true},
        {"bSpinning", Value(1), true},
        {"name", Value(12), true},
        {"teeth", Value("[1]"), false},
        {"teeth", Value::newList({Value(1)}), true},
        {"partner", Value(std::make_shared<Part>()), true},
        {"partner", Value("p"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(setField(g, c.field, c.value), c.accepted) << c.field;
    EXPECT_EQ(g.x, 2.5);
    EXPECT_EQ(g.count, -3);
    EXPECT_EQ(g.color, 255u);
    EXPECT_TRUE(g.bSpinning);
    EXPECT_EQ(g.name, "12");
    // Asserted because the next line goes through the pointer.
    ASSERT_TRUE(g.teeth);
    EXPECT_EQ(g.teeth->size(), 1u);
    EXPECT_TRUE(g.partner);
}

TEST(ClassInfo, MethodsAreFoundByNameThroughTheBases) {
    const ClassInfo& c = Gear::staticClass();
    Gear g;
    // Looked up on Gear but registered by Part, so the call must reach the base's method through a
    // Gear object.
    const Method* enter = c.method("FSM_I_idle");
    ASSERT_TRUE(enter);
    (*enter)(g);
    EXPECT_EQ(g.entered, 1);
    EXPECT_TRUE(c.method("FSM_U_idle"));
    // The search goes from a class to its bases, never down to a derived class.
    EXPECT_FALSE(Part::staticClass().method("FSM_U_idle"));
    EXPECT_FALSE(c.method("FSM_E_idle"));
    EXPECT_EQ(c.methodNames("FSM_"), (std::vector<std::string>{"FSM_I_idle", "FSM_U_idle"}));
    EXPECT_TRUE(c.isA(Part::staticClass()));
    EXPECT_FALSE(Part::staticClass().isA(c));
}

TEST(ClassTable, FindsRegisteredClassesAndThrowsForOthers) {
    ClassTable::add(Gear::staticClass());
    // Comparing addresses shows that the table hands back the registered description itself and
    // not a copy.
    EXPECT_EQ(ClassTable::find("test.parts::Gear"), &Gear::staticClass());
    EXPECT_EQ(ClassTable::find("test.parts::Nothing"), nullptr);
    // For an unknown name find returns null, while get throws, so its callers need no null check.
    EXPECT_THROW(ClassTable::get("test.parts::Nothing"), std::runtime_error);
}
