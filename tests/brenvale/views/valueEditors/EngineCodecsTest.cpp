/*
 * Checks the codecs that turn attribute text into engine values and back, through the operations
 * deserialize, serialize, copy, compare and setTo. A table of texts drives the behaviour the
 * codecs have in common, and the later tests pin down what is peculiar to one codec, such as the
 * clamping of layers or the sharing of drawables. Before a test runs, the fixture fills an asset
 * manager and puts it in BrenApp::assetManager, where the drawable and controller codecs find
 * their objects. Fields are set and read by name through reflection, which is why a holder class
 * with a field for every tested type is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/objects/DamageTypes.h"
#include "brenvale/objects/RenderLayer.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/AssetManagerTestFixture.h"
#include "brenvale/views/valueEditors/AnimControllerStateValueEditor.h"
#include "brenvale/views/valueEditors/AnimControllerValueEditor.h"
#include "brenvale/views/valueEditors/CullingMethodValueEditor.h"
#include "brenvale/views/valueEditors/DamageTypesValueEditor.h"
#include "brenvale/views/valueEditors/FontDataValueEditor.h"
#include "brenvale/views/valueEditors/RenderDataValueEditor.h"
#include "brenvale/views/valueEditors/RenderLayerValueEditor.h"
#include "brenvale/views/valueEditors/RenderMethodValueEditor.h"
#include "brenvale/views/valueEditors/SoundDataValueEditor.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/reflect/ClassTable.h"
#include "support/RunState.h"

namespace brenvale::views::valueEditors {
namespace {

using objects::AnimController;
using objects::AnimControllerState;
using objects::CullingMethod;
using objects::DamageTypes;
using objects::FontData;
using objects::RenderData;
using objects::RenderLayer;
using objects::RenderMethod;
using platform::reflect::ClassBuilder;
using platform::reflect::ClassInfo;
using platform::reflect::getField;

// A sound name as the game's components hold it, under the sound value's type key.
class SoundName : public Object {
    BV_REFLECT(SoundName)
public:
    std::string asset = "none";
};
// The info is a function-local static, built on the first call, so the reference handed to
// ClassTable::add in SetUp stays valid after that call.
const ClassInfo& SoundName::staticClass() {
    static const ClassInfo info =
        ClassBuilder<SoundName>("brenvale.objects::SoundData").field("asset", &SoundName::asset).build();
    return info;
}

// One field of every type under test, each holding its type's fresh value, as components do.
class Holder : public Object {
    BV_REFLECT(Holder)
public:
    // Starts null, as animator does: these objects belong to the asset manager, so a fresh holder
    // has none of its own until setTo puts a shared one in.
    std::shared_ptr<RenderData> drawable;
    std::shared_ptr<RenderLayer> layer = std::make_shared<RenderLayer>();
    std::shared_ptr<AnimController> animator;
    std::shared_ptr<AnimControllerState> animatorState = std::make_shared<AnimControllerState>();
    std::shared_ptr<DamageTypes> damageTypes = std::make_shared<DamageTypes>();
    std::shared_ptr<SoundName> sound = std::make_shared<SoundName>();
    std::shared_ptr<FontData> font = std::make_shared<FontData>();
    std::shared_ptr<RenderMethod> renderMethod = std::make_shared<RenderMethod>();
    std::shared_ptr<CullingMethod> cullingMethod = std::make_shared<CullingMethod>();
};
const ClassInfo& Holder::staticClass() {
    // The names given here are the ones the field column of kCases refers to and getField looks
    // up, so a field renamed here must be renamed there too.
    static const ClassInfo info = ClassBuilder<Holder>("test::Holder")
                                      .field("drawable", &Holder::drawable)
                                      .field("layer", &Holder::layer)
                                      .field("animator", &Holder::animator)
                                      .field("animatorState", &Holder::animatorState)
                                      .field("damageTypes", &Holder::damageTypes)
                                      .field("sound", &Holder::sound)
                                      .field("font", &Holder::font)
                                      .field("renderMethod", &Holder::renderMethod)
                                      .field("cullingMethod", &Holder::cullingMethod)
                                      .build();
    return info;
}

// The library lists one clip, "lamp", drawn from the atlas asset "garden_place".
const platform::host::EmbeddedFile kFiles[] = {
    {"config/libraryClips.xml", "<ROOT><lamp/></ROOT>"},
    {"data/clips/lamp.xml", R"(<clip frames="1"><picture key="garden_place"/></clip>)"},
};

class EngineCodecsTest : public ::testing::Test {
protected:
    // Constructed before SetUp runs and destroyed after assets, so its lifetime spans the change a
    // test makes to BrenApp::assetManager.
    support::RunStateScope runState_;

    // The embedded files are in place before the manager is initialised, and the manager is
    // published to BrenApp last, so no codec can meet one that is half filled.
    void SetUp() override {
        platform::reflect::ClassTable::add(SoundName::staticClass());
        platform::host::EmbeddedFiles::install(kFiles);
        assets = std::make_shared<utils::AssetManager>();
        assets->init({}, {});
        // Two 4 by 4 frames side by side in a 16 by 16 picture. A frame name joins asset,
        // animation and frame number: "garden_place/idle_1" is the frame that a later test asks
        // for as "garden_place#idle#1".
        assets->makeCustomDataFromSpritesheet(
            utils::testing::opaquePng(16, 16),
            R"(<a><e n="garden_place/idle_0" x="0" y="0" w="4" h="4" oX="0" oY="0" oW="4" oH="4"/>)"
            R"(<e n="garden_place/idle_1" x="4" y="0" w="4" h="4" oX="0" oY="0" oW="4" oH="4"/></a>)");
        BrenApp::assetManager = assets;
    }

    std::shared_ptr<utils::AssetManager> assets;
};

// One codec, the Holder field it is tried on and a text for it. The text must be in exactly the
// form the codec writes, because the round trip compares the output with it. The type name labels
// failures and singles out the drawable codec where its rules differ.
struct Case {
    const char* type;
    ValueCodec codec;
    const char* field;
    const char* text;
    // The type's values are the asset manager's shared objects rather than owned by their holder.
    bool shared = false;
};

// The order matters: ATargetWithoutValueGetsANewOne picks rows by index, counted from 0. Row 4 is
// the 'idle' state, row 6 the eight-item damage list and row 9 the 'button_over' sound, so new
// rows belong at the end.
const Case kCases[] = {
    {"RenderData", codecOf<RenderDataValueEditor>(), "drawable", "{asset:'garden_place'}", true},
    {"AnimController", codecOf<AnimControllerValueEditor>(), "animator", "{asset:'garden_place'}", true},
    {"RenderLayer", codecOf<RenderLayerValueEditor>(), "layer", "3"},
    {"RenderLayer", codecOf<RenderLayerValueEditor>(), "layer", "0"},
    {"AnimControllerState", codecOf<AnimControllerStateValueEditor>(), "animatorState",
     "{label:'idle', frame:0}"},
    {"AnimControllerState", codecOf<AnimControllerStateValueEditor>(), "animatorState",
     "{label:'a5', frame:5}"},
    {"DamageTypes", codecOf<DamageTypesValueEditor>(), "damageTypes",
     "['contact','explosion','none','2','finger','none','none','100']"},
    {"DamageTypes", codecOf<DamageTypesValueEditor>(), "damageTypes", "['spook','smoke','roar','0.25']"},
    {"DamageTypes", codecOf<DamageTypesValueEditor>(), "damageTypes", "[]"},
    {"SoundData", codecOf<SoundDataValueEditor>(), "sound", "{asset:'button_over'}"},
    {"SoundData", codecOf<SoundDataValueEditor>(), "sound", "{asset:'none'}"},
    {"FontData", codecOf<FontDataValueEditor>(), "font", "{asset:'TAVERLIN_SANDOME'}"},
    {"RenderMethod", codecOf<RenderMethodValueEditor>(), "renderMethod", "Y_sort"},
    {"RenderMethod", codecOf<RenderMethodValueEditor>(), "renderMethod", "fromAABB"},
    {"CullingMethod", codecOf<CullingMethodValueEditor>(), "cullingMethod", "AABB"},
};

TEST_F(EngineCodecsTest, ValuesRoundTripCopyCompareAndSet) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        const Value read = c.codec.deserialize(c.text);
        ASSERT_TRUE(read.isObject());
        // The expected side is the whole attribute, with a leading space, the field name and
        // quotes, so the first row must give drawable="{asset:'garden_place'}" after a space.
        EXPECT_EQ(c.codec.serialize(c.field, read), attributeText(c.field, c.text));
        EXPECT_TRUE(c.codec.compare(read, c.codec.deserialize(c.text)));

        const Value copied = c.codec.copy(read);
        ASSERT_TRUE(copied.isObject());
        EXPECT_TRUE(c.codec.compare(copied, read));
        // Comparing the identity test with the flag covers both rules at once: a shared drawable
        // or controller is copied as the same object, while an owned value gets an object of its
        // own.
        EXPECT_EQ(copied.object() == read.object(), c.shared);

        Holder target;
        // Taken before setTo, so that the owned branch below can tell whether the field still
        // holds the same object. In the shared rows the field is null at this point and only the
        // object put in counts.
        const Value before = getField(target, c.field);
        c.codec.setTo(target, c.field, read);
        const Value after = getField(target, c.field);
        EXPECT_TRUE(c.codec.compare(after, read));
        // The gtest assertion macros are built so that a following else binds to this if, which is
        // why the branches work without braces.
        if (c.shared)
            EXPECT_EQ(after.object(), read.object());
        else
            EXPECT_EQ(after.object(), before.object()) << "the target's own value is changed in place";
    }
}

TEST_F(EngineCodecsTest, DifferentValuesCompareUnequal) {
    // The rows vary one thing at a time, so a compare that skipped a part would fail on the row
    // for that part. The two state rows differ in the frame alone and then in the label alone, and
    // the second damage pair in its factor alone, 1 against 2.
    const struct {
        ValueCodec codec;
        const char* a;
        const char* b;
    } cases[] = {
        {codecOf<RenderDataValueEditor>(), "{asset:'garden_place'}", "{asset:'lamp'}"},
        {codecOf<RenderLayerValueEditor>(), "2", "3"},
        {codecOf<AnimControllerStateValueEditor>(), "{label:'idle', frame:0}", "{label:'idle', frame:1}"},
        {codecOf<AnimControllerStateValueEditor>(), "{label:'idle', frame:0}", "{label:'walk', frame:0}"},
        // An instance's shorter list differs from its template's.
        {codecOf<DamageTypesValueEditor>(), "['contact','none','none','1','finger','none','none','1']",
         "['contact','none','none','1']"},
        {codecOf<DamageTypesValueEditor>(), "['contact','none','none','1']", "['contact','none','none','2']"},
        {codecOf<SoundDataValueEditor>(), "{asset:'gem'}", "{asset:'score'}"},
        {codecOf<CullingMethodValueEditor>(), "none", "AABB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_FALSE(c.codec.compare(c.codec.deserialize(c.a), c.codec.deserialize(c.b)));
    }
}

TEST_F(EngineCodecsTest, DrawablesAreTheAssetManagersSharedObjects) {
    // Reading the same text twice must give one pointer, and it must be the manager's own. Holders
    // therefore share the drawable, and a change made to it through one of them would show in the
    // others.
    const Value first = RenderDataValueEditor::deserialize("{asset:'garden_place'}");
    EXPECT_EQ(first.object(), RenderDataValueEditor::deserialize("{asset:'garden_place'}").object());
    EXPECT_EQ(first.object(), assets->findRenderData("garden_place"));

    // A later frame is written as its asset and reads back as the asset's first drawable.
    const auto frame = assets->findRenderData("garden_place#idle#1");
    // These two checks give the rest its meaning: if the frame were missing or were itself the
    // asset's first drawable, the copy below would prove nothing.
    ASSERT_TRUE(frame);
    ASSERT_NE(frame, assets->findRenderData("garden_place"));
    EXPECT_EQ(RenderDataValueEditor::serialize("drawable", frame), R"( drawable="{asset:'garden_place'}")");
    // The copy goes by the asset and not by the pointer, so copying a later frame yields the
    // asset's first drawable and the choice of frame is lost.
    EXPECT_EQ(RenderDataValueEditor::copy(frame).object(), first.object());

    // An asset entry that names nothing known gives none. That is a different outcome from a text
    // with no asset entry at all, which falls back to a drawable below.
    EXPECT_TRUE(RenderDataValueEditor::deserialize("{asset:'no_such_asset'}").isNone());
    // Without an asset entry, and for a copy of no drawable, a library clip's drawable.
    for (const Value& drawable :
         {RenderDataValueEditor::deserialize("{name:'x'}"), RenderDataValueEditor::copy(Value())}) {
        ASSERT_TRUE(drawable.isObject());
        // The asset is the clip's own name, "lamp", and not "garden_place", the asset its picture
        // is drawn from.
        EXPECT_EQ(drawable.objectAs<RenderData>()->asset, "lamp");
    }
}

TEST_F(EngineCodecsTest, ControllersAreTheAssetManagersSharedObjects) {
    const Value read = AnimControllerValueEditor::deserialize("{asset:'garden_place'}");
    EXPECT_EQ(read.object(), assets->findAnimController("garden_place"));
    EXPECT_TRUE(AnimControllerValueEditor::deserialize("{asset:'no_such_asset'}").isNone());
    // Without an asset entry: the first controller in key order.
    EXPECT_EQ(AnimControllerValueEditor::deserialize("{}").object(), read.object());
    // Copying no controller stays none, unlike copying no drawable, which gives a library clip's
    // drawable.
    EXPECT_TRUE(AnimControllerValueEditor::copy(Value()).isNone());
}

TEST_F(EngineCodecsTest, LayersAreClampedIntoTheConfiguredLayers) {
    // The layers run from 0 to 9. So 12 drops to 9, -1 rises to 0, 9 is kept as the upper bound,
    // 4.7 loses its fraction and gives 4, and "deep", which holds no number, gives 0.
    const struct {
        const char* text;
        int layer;
    } cases[] = {{"12", 9}, {"-1", 0}, {"9", 9}, {"4.7", 4}, {"deep", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RenderLayerValueEditor::deserialize(c.text).objectAs<RenderLayer>()->value(), c.layer)
            << c.text;

    Holder target;
    RenderLayerValueEditor::setTo(target, "layer", RenderLayerValueEditor::deserialize("7"));
    EXPECT_EQ(target.layer->value(), 7);
}

TEST_F(EngineCodecsTest, DamageTypesAreReadFourItemsAnEntry) {
    // Items are dealt out in fours to parallel lists of type, effect, sound and factor, so the
    // first four give "contact", "explosion", "none" and 2. Ten items make two full groups and a
    // short third one, whose missing sound becomes an empty string and whose missing factor
    // becomes NaN. The four lists keep equal lengths that way.
    const auto damage =
        DamageTypesValueEditor::deserialize(
            "['contact','explosion','none','2','finger','none','none','100','camera','flash']")
            .objectAs<DamageTypes>();
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->types, (std::vector<std::string>{"contact", "finger", "camera"}));
    EXPECT_EQ(damage->fx, (std::vector<std::string>{"explosion", "none", "flash"}));
    EXPECT_EQ(damage->sounds, (std::vector<std::string>{"none", "none", ""}));
    // An assertion that ends the test, because the indexing below would be undefined on a shorter
    // vector.
    ASSERT_EQ(damage->modifiers.size(), 3u);
    EXPECT_EQ(damage->modifiers[0], 2);
    EXPECT_EQ(damage->modifiers[1], 100);
    EXPECT_TRUE(std::isnan(damage->modifiers[2])) << "the short group's factor is absent";

    // A copy owns its lists.
    const auto copied = DamageTypesValueEditor::copy(damage).objectAs<DamageTypes>();
    // One list has an element replaced and another is grown. If the copy shared either of them,
    // the original would show the change.
    copied->types[0] = "spook";
    copied->modifiers.push_back(1);
    EXPECT_EQ(damage->types[0], "contact");
    EXPECT_EQ(damage->modifiers.size(), 3u);
}

TEST_F(EngineCodecsTest, NamesHoldingTrueOrFalseReadAsExactlyThatWord) {
    // A name that merely contains the word is replaced by it: 'untrue_end' becomes "true" and
    // 'falsetto' becomes "false". The number beside it is not affected and still reads as 2.
    const auto state = AnimControllerStateValueEditor::deserialize("{label:'untrue_end', frame:2}")
                           .objectAs<AnimControllerState>();
    EXPECT_EQ(state->label, "true");
    EXPECT_EQ(state->frame, 2);
    EXPECT_EQ(getField(*SoundDataValueEditor::deserialize("{asset:'falsetto'}").object(), "asset").toText(),
              "false");
    EXPECT_EQ(FontDataValueEditor::deserialize("{asset:'truetype'}").objectAs<FontData>()->asset, "true");
    EXPECT_EQ(
        DamageTypesValueEditor::deserialize("['trueshot','none','none','1']").objectAs<DamageTypes>()->types,
        std::vector<std::string>{"true"});
}

TEST_F(EngineCodecsTest, StateSetToKeepsTheTargetsTimeAndListeners) {
    Holder target;
    // Given a value other than the one a newly read state is likely to carry, so that a setTo that
    // also copied the time would be noticed.
    target.animatorState->time = 0.02;
    int ended = 0;
    target.animatorState->endAnimSignal.add(&ended, [&](auto, auto) { ++ended; });
    AnimControllerStateValueEditor::setTo(
        target, "animatorState", AnimControllerStateValueEditor::deserialize("{label:'walk', frame:3}"));
    EXPECT_EQ(target.animatorState->label, "walk");
    EXPECT_EQ(target.animatorState->frame, 3);
    EXPECT_DOUBLE_EQ(target.animatorState->time, 0.02);
    // Dispatched by hand to show that the listener added before setTo is still attached. Had setTo
    // replaced the state object or its signal, ended would stay 0.
    target.animatorState->endAnimSignal.dispatch(nullptr, "walk");
    EXPECT_EQ(ended, 1);
}

TEST_F(EngineCodecsTest, AbsentValuesWriteNothingCopyNoneEqualNothingAndLeaveTargets) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        const Value present = c.codec.deserialize(c.text);
        EXPECT_EQ(c.codec.serialize(c.field, Value()), "");
        // The drawable codec is the exception, since its copy of none is a library clip's
        // drawable, as DrawablesAreTheAssetManagersSharedObjects checks.
        if (std::string(c.type) != "RenderData") {
            EXPECT_TRUE(c.codec.copy(Value()).isNone());
        }
        // None does not even equal none, so compare cannot tell a caller that two absent values
        // are the same; such a caller has to test for none first.
        EXPECT_FALSE(c.codec.compare(Value(), Value()));
        EXPECT_FALSE(c.codec.compare(present, Value()));
        EXPECT_FALSE(c.codec.compare(Value(), present));

        Holder target;
        // The field is filled first, because drawable and animator start null and there would
        // otherwise be nothing for the second setTo to leave alone.
        c.codec.setTo(target, c.field, present);
        const Value held = getField(target, c.field);
        c.codec.setTo(target, c.field, Value());
        EXPECT_EQ(getField(target, c.field).object(), held.object());
        // The same object is not proof enough: for owned types setTo writes into the object in
        // place, so its content is checked as well.
        EXPECT_TRUE(c.codec.compare(getField(target, c.field), present));
    }
}

TEST_F(EngineCodecsTest, ATargetWithoutValueGetsANewOne) {
    Holder target;
    // Holder creates these three itself, so they are cleared by hand to reach the case where setTo
    // has no object to write into.
    target.animatorState = nullptr;
    target.damageTypes = nullptr;
    target.sound = nullptr;
    for (const Case& c : {kCases[4], kCases[6], kCases[9]}) {
        const Value source = c.codec.deserialize(c.text);
        c.codec.setTo(target, c.field, source);
        const Value held = getField(target, c.field);
        ASSERT_TRUE(held.isObject()) << c.type;
        // The target needs an object of its own. If the source itself were stored, a later setTo
        // on the target would change the source as well, because it writes in place.
        EXPECT_NE(held.object(), source.object()) << c.type;
        EXPECT_TRUE(c.codec.compare(held, source)) << c.type;
    }
}

}  // namespace
}  // namespace brenvale::views::valueEditors
