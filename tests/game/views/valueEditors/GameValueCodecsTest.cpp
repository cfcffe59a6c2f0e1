/*
 * Checks the text codecs of the game's value editors: reading an attribute, writing it back,
 * copying, comparing and assigning to a field. Two parameterised suites run tables of texts
 * through type-erased ValueCodec objects, one for round trips and one for list equality. The
 * single tests after them call the editors' static functions directly, where the object's contents
 * or identity matter and text alone would not show them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/components/ParticleEmitter.h"
#include "game/objects/CollectableTypes.h"
#include "game/objects/ParticleEmitterPreset.h"
#include "game/objects/SpecialFX.h"
#include "game/objects/SwitchData.h"
#include "game/objects/WaveList.h"
#include "game/objects/Waypoints.h"
#include "game/views/valueEditors/ButtonFunctionValueEditor.h"
#include "game/views/valueEditors/ButtonStateSwitcherValueEditor.h"
#include "game/views/valueEditors/CollectableTypeValueEditor.h"
#include "game/views/valueEditors/CollectableTypesValueEditor.h"
#include "game/views/valueEditors/ImpulseGiverPrefabValueEditor.h"
#include "game/views/valueEditors/ParticleEmitterPresetValueEditor.h"
#include "game/views/valueEditors/PrefabSelectorValueEditor.h"
#include "game/views/valueEditors/SpecialFXValueEditor.h"
#include "game/views/valueEditors/SpringHeadPrefabValueEditor.h"
#include "game/views/valueEditors/SwitchDataValueEditor.h"
#include "game/views/valueEditors/WaveListValueEditor.h"
#include "game/views/valueEditors/WaypointsValueEditor.h"
#include "platform/reflect/ClassBuilder.h"
#include "support/CaseNames.h"

namespace game::views::valueEditors {
namespace {

using brenvale::views::valueEditors::codecOf;
using brenvale::views::valueEditors::ValueCodec;
using platform::reflect::Value;

// One row of the round-trip table. An empty written means that the text comes back unchanged, so a
// row cannot state that a non-empty text is written back as nothing.
struct RoundTrip : support::NamedCase {
    ValueCodec codec;
    std::string text;     // the attribute value read
    std::string written;  // what it writes back; empty: the text itself
};

class GameCodecs : public ::testing::TestWithParam<RoundTrip> {};

// Takes one text through read, write, copy and a second read. The steps share one expected string,
// so a copy that lost data fails just as a wrong write does.
TEST_P(GameCodecs, ReadWriteCopyAndCompare) {
    const auto& c = GetParam();
    const Value read = c.codec.deserialize(c.text);
    // The serialized form starts with a space, so attributes can be appended one after another:
    // field and "[]" give  field="[]".
    const std::string expected = " field=\"" + (c.written.empty() ? c.text : c.written) + "\"";
    EXPECT_EQ(c.codec.serialize("field", read), expected);
    const Value copy = c.codec.copy(read);
    // A copy has to be a new object; if it were shared, a change to one holder's value would show
    // up in the other.
    EXPECT_NE(copy.object(), read.object());
    EXPECT_EQ(c.codec.serialize("field", copy), expected);
    // What was written must be stable when read again. For example ['catfood'] becomes
    // ['catfood','NaN'], and that text must then come back as it is.
    EXPECT_EQ(c.codec.serialize("field", c.codec.deserialize(c.written.empty() ? c.text : c.written)),
              expected);
}

// Rows with a different written text show what reading does to incomplete input. A lone
// collectable type gets NaN as its value, two numbers are too few for a waypoint and leave an
// empty list, and a last switch key without a command is dropped. 1e-7 comes back as 0 while
// 1.5e-7, which has a decimal point, is kept.
INSTANTIATE_TEST_SUITE_P(
    Types, GameCodecs,
    ::testing::Values(
        RoundTrip{"specialFX", codecOf<SpecialFXValueEditor>(), "killStone", ""},
        RoundTrip{"collectableType", codecOf<CollectableTypeValueEditor>(), "yummy", ""},
        RoundTrip{"prefabSelectorEmpty", codecOf<PrefabSelectorValueEditor>(), "", ""},
        RoundTrip{"impulseGiverPrefab", codecOf<ImpulseGiverPrefabValueEditor>(), "fan_head", ""},
        RoundTrip{"springHeadPrefab", codecOf<SpringHeadPrefabValueEditor>(), "spring_head", ""},
        RoundTrip{"buttonFunction", codecOf<ButtonFunctionValueEditor>(), "none", ""},
        RoundTrip{"buttonStateSwitcher", codecOf<ButtonStateSwitcherValueEditor>(), "Play", ""},
        RoundTrip{"collectableTypes", codecOf<CollectableTypesValueEditor>(), "['catfood','5','yummy','2.5']",
                  ""},
        RoundTrip{"collectableTypesEmpty", codecOf<CollectableTypesValueEditor>(), "[]", ""},
        RoundTrip{"collectableTypesLoneType", codecOf<CollectableTypesValueEditor>(), "['catfood']",
                  "['catfood','NaN']"},
        RoundTrip{"waypoints", codecOf<WaypointsValueEditor>(), "[410,90,-1.570796325,410,403,-1.570796325]",
                  ""},
        RoundTrip{"waypointsTooShort", codecOf<WaypointsValueEditor>(), "[410,90]", "[]"},
        RoundTrip{"waypointsExponentWithoutPoint", codecOf<WaypointsValueEditor>(), "[1e-7,1.5e-7,0]",
                  "[0,1.5e-7,0]"},
        RoundTrip{"switchData", codecOf<SwitchDataValueEditor>(), "['components::Fan','on/off']", ""},
        RoundTrip{"switchDataLoneKey", codecOf<SwitchDataValueEditor>(),
                  "['components::Fan','on/off','components::Magnet']", "['components::Fan','on/off']"},
        RoundTrip{"switchDataEmpty", codecOf<SwitchDataValueEditor>(), "[]", ""},
        RoundTrip{"waveList", codecOf<WaveListValueEditor>(), "['goblin',3,'orc',2.5]", ""},
        RoundTrip{"waveListEmpty", codecOf<WaveListValueEditor>(), "[]", ""},
        RoundTrip{"preset", codecOf<ParticleEmitterPresetValueEditor>(),
                  "{preset:'whirpool', centripetalForce:20, tangentVelocity:-10, life:10, endScaleX:0.2}",
                  ""},
        RoundTrip{"presetWithoutOptions", codecOf<ParticleEmitterPresetValueEditor>(), "{preset:'default'}",
                  ""}),
    support::caseName);

// A component with one effect field, as Health holds killFX.
struct Holder : platform::reflect::Object {
    BV_REFLECT(Holder)
    std::shared_ptr<objects::SpecialFX> killFX = std::make_shared<objects::SpecialFX>();
};

// Registers the field under the same string that the test hands to setTo. The info is a
// function-local static, built on the first call, so the returned reference stays valid
// afterwards.
const platform::reflect::ClassInfo& Holder::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Holder>("test::Holder").field("killFX", &Holder::killFX).build();
    return info;
}

TEST(NamedCodecs, CompareIsExactAndSetToKeepsTheTargetsObject) {
    using E = SpecialFXValueEditor;
    // Each deserialize makes its own object, so equality here rests on the name and not on the
    // pointer. Case counts: "buy" and "Buy" differ.
    EXPECT_TRUE(E::compare(E::deserialize("buy"), E::deserialize("buy")));
    EXPECT_FALSE(E::compare(E::deserialize("buy"), E::deserialize("Buy")));
    EXPECT_EQ(objects::SpecialFX().group, "none");
    // The whole text is the name, quotes included; only the attribute escaping is added.
    EXPECT_EQ(E::serialize("killFX", E::deserialize("'a&b'")), " killFX=\"'a&amp;b'\"");

    Holder holder;
    // Holding the old pointer lets the test tell an update in place from a replaced object.
    const auto before = holder.killFX;
    // setTo writes into the object that the field already points to, so other code that holds that
    // pointer sees the new name too.
    E::setTo(holder, "killFX", E::deserialize("killStone"));
    EXPECT_EQ(holder.killFX, before);
    EXPECT_EQ(holder.killFX->group, "killStone");
}

TEST(WaveListCodec, DelaysKeepTheKindTheyWereWrittenIn) {
    // The list is flat, with type and delay taking turns: four items make two waves, and the
    // delays sit at the odd indexes.
    const auto list =
        WaveListValueEditor::deserialize("['goblin',3,'orc',2.5]").objectAs<objects::WaveList>();
    ASSERT_EQ(list->types.size(), 4u);
    // 3 must stay an integer and 2.5 a number, because the value's kind decides how it is written
    // back.
    EXPECT_TRUE(list->types[1].isInt());
    EXPECT_EQ(list->types[1].asInt(), 3);
    EXPECT_TRUE(list->types[3].isNumber());
    EXPECT_EQ(list->count(), 2u);

    auto typed = std::make_shared<objects::WaveList>();
    // Here the delay is held as text. It is written without quotes, so it returns from reading as
    // the integer 4 and its kind changes on the way.
    typed->types = {Value("rider"), Value("4")};
    const std::string text = WaveListValueEditor::serialize("w", typed);
    EXPECT_EQ(text, " w=\"['rider',4]\"");
    const auto back = WaveListValueEditor::deserialize("['rider',4]").objectAs<objects::WaveList>();
    EXPECT_TRUE(back->types[1].isInt());
    // Loose equality: the typed text "4" equals the integer read back.
    EXPECT_TRUE(WaveListValueEditor::compare(typed, back));
}

// One pair of texts, both read by the same codec, and whether the two results count as equal.
struct CompareCase : support::NamedCase {
    ValueCodec codec;
    const char* a;
    const char* b;
    bool equal;
};

class ListCompare : public ::testing::TestWithParam<CompareCase> {};

// Both sides are read separately, so no case can pass merely because the two values are one
// object.
TEST_P(ListCompare, ItemByItemWithEqualLengths) {
    const auto& c = GetParam();
    EXPECT_EQ(c.codec.compare(c.codec.deserialize(c.a), c.codec.deserialize(c.b)), c.equal);
}

// The leading-part case guards against comparing only the items both lists have: ['a',3] matches
// the start of ['a',3,'b',1] but is not equal to it. Collectable values are compared as numbers,
// so '1' equals '1.0'. Presets are unequal even when read from identical text, so compare cannot
// be used to detect an unchanged preset.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListCompare,
    ::testing::Values(
        CompareCase{"waveSame", codecOf<WaveListValueEditor>(), "['a',3]", "['a',3]", true},
        CompareCase{"waveLeadingPart", codecOf<WaveListValueEditor>(), "['a',3]", "['a',3,'b',1]", false},
        CompareCase{"waveEmptyAgainstSome", codecOf<WaveListValueEditor>(), "[]", "['a',3]", false},
        CompareCase{"collectableValues", codecOf<CollectableTypesValueEditor>(), "['a','1']", "['a','2']",
                    false},
        CompareCase{"collectableSame", codecOf<CollectableTypesValueEditor>(), "['a','1']", "['a','1.0']",
                    true},
        CompareCase{"switchCommands", codecOf<SwitchDataValueEditor>(), "['k','on/off']", "['k','idle/off']",
                    false},
        CompareCase{"waypointsSame", codecOf<WaypointsValueEditor>(), "[1,2,3]", "[1,2,3]", true},
        CompareCase{"presetNeverEqual", codecOf<ParticleEmitterPresetValueEditor>(), "{preset:'default'}",
                    "{preset:'default'}", false}),
    support::caseName);

TEST(ListCodecs, SetToFillsTheHeldObjectWithCopies) {
    components::ParticleEmitter emitter;
    // Taken before the assignment, to show that the emitter keeps its preset object and only the
    // contents change.
    const auto held = emitter.preset;
    const Value source = ParticleEmitterPresetValueEditor::deserialize("{preset:'whirpool', life:4}");
    ParticleEmitterPresetValueEditor::setTo(emitter, "preset", source);
    EXPECT_EQ(emitter.preset, held);
    EXPECT_EQ(held->name, "whirpool");
    // The options are an object of their own inside the preset. They must be copied as well, or
    // later edits to the emitter would reach the source value.
    EXPECT_NE(held->options, source.objectAs<objects::ParticleEmitterPreset>()->options);
    EXPECT_EQ(held->options->get("life").toNumber(), 4);
}

TEST(ListCodecs, WaypointCopyHasNoEntity) {
    auto path = std::make_shared<objects::Waypoints>();
    // Three numbers make a waypoint, so four numbers count as one. The fourth is left over, yet
    // the copy still carries it.
    path->points = {1, 2, 3, 4};
    auto owner = std::make_shared<platform::ecs::Entity>();
    path->entity = owner;
    const auto copy = WaypointsValueEditor::copy(path).objectAs<objects::Waypoints>();
    EXPECT_EQ(copy->points, path->points);
    // The owner is still alive here, so an expired reference on the copy means that it was never
    // bound, not that the entity has gone.
    EXPECT_TRUE(copy->entity.expired());
    EXPECT_EQ(copy->count(), 1u);
}

TEST(ListCodecs, SwitchDataCopiesWholePairsOnly) {
    auto data = std::make_shared<objects::SwitchData>();
    // Two keys but one command: the second key has no partner, so the copy stops after the first
    // pair and both of its lists have length one.
    data->types = {"components::Fan", "components::Magnet"};
    data->switchTypes = {"on/off"};
    const auto copy = SwitchDataValueEditor::copy(data).objectAs<objects::SwitchData>();
    EXPECT_EQ(copy->types, std::vector<std::string>{"components::Fan"});
    EXPECT_EQ(copy->switchTypes, std::vector<std::string>{"on/off"});
}

}  // namespace
}  // namespace game::views::valueEditors
