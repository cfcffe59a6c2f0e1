/*
 * Tests the editor widgets for component fields by acting on them as a user would and reading the
 * field back as attribute text. The parameterised test makes a component, asks for the widget of
 * one field, starts counting what the widget sends, performs one act and checks the text and both
 * counts. The tests after it look at what that table does not show, such as the text a control
 * displays, unsupported fields, cached choice lists and disposal. Controls are found by type and
 * position inside a widget, so these tests depend on the order in which an editor adds its boxes
 * and buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brenvale/components/Behaviour.h"
#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/ColliderPolygon.h"
#include "brenvale/components/Collisions.h"
#include "brenvale/components/DynamicText.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/objects/CollisionsList.h"
#include "brenvale/objects/TextAlign.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/views/valueEditors/UnsuportedValueEditor.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Stepper.h"
#include "platform/ui/TextInput.h"
#include "support/WidgetFixture.h"

namespace widget_test {
namespace {

namespace c = brenvale::components;
namespace ui = platform::ui;

// What the user does to a widget of one field, what the field then holds and what the widget sent.
struct Case {
    std::string name;
    // A factory and not a finished object: the rows are built once, when the suite is
    // instantiated, while a test needs a component that no earlier act has changed.
    std::function<std::shared_ptr<Object>()> component;
    std::string field;
    std::function<void(Editor&)> act;
    std::string written;  // the field's attribute text afterwards
    int edited = 1;
    // In the table this is 1 where the act makes a list editor build its rows anew, and 0 where
    // the controls stay as they are.
    int resized = 0;
};

template <class T>
std::function<std::shared_ptr<Object>()> make() {
    return [] { return std::make_shared<T>(); };
}

std::function<void(Editor&)> typeInto(std::string text, std::size_t n = 0) {
    // Text and index are captured by value, because the function runs long after this call and its
    // arguments are gone.
    return [text, n](Editor& w) { control<ui::TextInput>(w, n)->type(text); };
}

std::function<void(Editor&)> choose(std::string label, std::size_t n = 0) {
    return [label, n](Editor& w) {
        const auto combo = control<ui::ComboBox>(w, n);
        const auto& items = combo->items();
        // The box takes an index, so the label is looked up first. A label that is not listed
        // would give the size of the list, one past its last item, so a row must name an item that
        // the box really offers.
        combo->choose(int(std::find(items.begin(), items.end(), label) - items.begin()));
    };
}

std::shared_ptr<Object> collisionsWith(std::vector<std::string> groups) {
    auto collisions = std::make_shared<c::Collisions>();
    // Replaces the names inside the list object that Collisions made, and leaves that object in
    // place.
    collisions->collideWith->types = std::move(groups);
    return collisions;
}

// A holder of an alignment word, as some components of the game have one.
class AlignHolder : public Object {
    BV_REFLECT(AlignHolder)
public:
    std::shared_ptr<brenvale::objects::TextAlign> align = std::make_shared<brenvale::objects::TextAlign>();
};

const platform::reflect::ClassInfo& AlignHolder::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<AlignHolder>("test::AlignHolder")
            .field("align", &AlignHolder::align)
            .build();
    return info;
}

class EngineWidgets : public WidgetTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EngineWidgets, WriteTheUsersChangeIntoTheField) {
    const Case& k = GetParam();
    const auto component = k.component();
    const auto widget = widgetFor(component, k.field);
    // A field without an editor still yields a widget, the unsupported one. Checking this first
    // gives a clear failure before the act goes looking for a control that is not there.
    ASSERT_EQ(std::dynamic_pointer_cast<brenvale::views::valueEditors::UnsuportedValueEditor>(widget),
              nullptr);
    // Made between the widget and the act, so the counts cover the act alone.
    const Sent sent(*widget);
    k.act(*widget);
    EXPECT_EQ(written(component, k.field), k.written);
    EXPECT_EQ(sent.edited, k.edited);
    EXPECT_EQ(sent.resized, k.resized);
}

// Numbers are brought into range on the way to the field: stepping the precache to 7.9 stores 7,
// and stepping the layer to 99 stores 9. Emptying coordinate box 3 of the triangle -1,0, 0,-1, 1,0
// turns its -1 into 0. The name of a row becomes part of the gtest name, so it must be unique and
// hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, EngineWidgets,
    ::testing::Values(
        Case{"BooleanTicked", make<c::Transform>(), "mirror",
             [](Editor& w) { control<ui::CheckBox>(w)->click(); }, " mirror=\"true\""},
        Case{"NumberTyped", make<c::Transform>(), "x", typeInto("12.5"), " x=\"12.5\""},
        Case{"NumberEmptiedIsZero", make<c::Transform>(), "x", typeInto(""), " x=\"0\""},
        Case{"NumberOfNoNumberIsNaN", make<c::Transform>(), "x", typeInto("abc"), " x=\"NaN\""},
        Case{"StringTyped", make<c::EditorProperties>(), "id", typeInto("hero"), " id=\"hero\""},
        Case{"IntStepped", make<c::Prefab>(), "precache",
             [](Editor& w) { control<ui::Stepper>(w)->stepTo(7.9); }, " precache=\"7\""},
        Case{"LayerAboveTheLayersIsTheHighest", make<c::SpriteRenderer>(), "layer",
             [](Editor& w) { control<ui::Stepper>(w)->stepTo(99); }, " layer=\"9\""},
        Case{"CollisionGroupChosen", make<c::Collisions>(), "collisionGroup", choose("enemy"),
             " collisionGroup=\"enemy\""},
        Case{"BodyTypeChosen", make<c::RigidBody>(), "type", choose("dynamic"), " type=\"dynamic\""},
        Case{"RenderMethodChosen", make<c::Viewport>(), "renderMethod", choose("Y_sort"),
             " renderMethod=\"Y_sort\""},
        Case{"GroupRowReplaced",
             [] {
                 // Box 0 belongs to the first name, so "enemy" becomes "default" in its place and
                 // the number of rows stays the same, hence no resize. In the later rows that
                 // start with one name, box 1 is the one that adds a name.
                 return collisionsWith({"enemy", "player"});
             },
             "collideWith", choose("default"), " collideWith=\"['default','player']\""},
        Case{"GroupRowRemoved",
             [] {
                 // Button 0 belongs to the first name, so the click takes out "enemy" and leaves
                 // "player". One row fewer is why a resize is expected here.
                 return collisionsWith({"enemy", "player"});
             },
             "collideWith", [](Editor& w) { control<ui::Button>(w, 0)->click(); },
             " collideWith=\"['player']\"", 1, 1},
        Case{"GroupAdded", [] { return collisionsWith({"enemy"}); }, "collideWith", choose("player", 1),
             " collideWith=\"['enemy','player']\"", 1, 1},
        Case{"GroupAlreadyListedOnlyRebuilds", [] { return collisionsWith({"enemy"}); }, "collideWith",
             choose("enemy", 1), " collideWith=\"['enemy']\"", 0, 1},
        Case{"PointAdded", make<c::ColliderPolygon>(), "pointsArray",
             [](Editor& w) { control<ui::Button>(w)->click(); },
             " pointsArray=\"['-1','0','0','-1','1','0','0','0']\"", 1, 1},
        Case{"PointCoordinateTyped", make<c::ColliderPolygon>(), "pointsArray", typeInto("", 3),
             " pointsArray=\"['-1','0','0','0','1','0']\""}),
    [](const auto& info) { return info.param.name; });

TEST_F(WidgetTest, AFieldWithoutWidgetOrValueIsUnsupported) {
    struct Case {
        const char* type;
        Value value;
    };
    // Two separate ways to end up unsupported: "Array" comes with a value but has no editor, while
    // the layer type has an editor but comes without a value.
    for (const Case& k : {Case{"Array", Value::newList()}, Case{"brenvale.objects::RenderLayer", Value()}}) {
        const auto sprite = std::make_shared<c::SpriteRenderer>();
        const auto widget =
            DataOperations::getVariableEditor(NameValuePair("f", k.value, sprite, k.type), 250);
        ASSERT_NE(std::dynamic_pointer_cast<brenvale::views::valueEditors::UnsuportedValueEditor>(widget),
                  nullptr)
            << k.type;
        EXPECT_EQ(control<ui::Label>(*widget, 0)->text, "f:");
        EXPECT_EQ(control<ui::Label>(*widget, 1)->text, "UNSUPPORTED");
    }
}

TEST_F(WidgetTest, ANumberInputEmptiedShowsZero) {
    const auto transform = std::make_shared<c::Transform>();
    const auto widget = widgetFor(transform, "x");
    // Typing an empty text stands for clearing the box. The field takes that as 0, and the box has
    // to be brought up to date with it instead of staying blank.
    control<ui::TextInput>(*widget)->type("");
    EXPECT_EQ(control<ui::TextInput>(*widget)->text(), "0");
}

TEST_F(WidgetTest, ALayerStepperShowsTheLayerKept) {
    const auto sprite = std::make_shared<c::SpriteRenderer>();
    const auto widget = widgetFor(sprite, "layer");
    control<ui::Stepper>(*widget)->stepTo(99);
    // The layer keeps 9 of the 99 asked for, so the stepper must take its value back from the
    // field; otherwise it would show a number that is not stored.
    EXPECT_EQ(control<ui::Stepper>(*widget)->value(), 9);
}

TEST_F(WidgetTest, APolygonOfThreePointsHasNoRemoveButtonsAndAFourthGetsOne) {
    const auto polygon = std::make_shared<c::ColliderPolygon>();
    EXPECT_EQ(countOf<ui::Button>(*widgetFor(polygon, "pointsArray")), 1u) << "only the add button";
    // The temporary widget lives until the end of this statement, long enough for the click. The
    // new point goes into the polygon itself, which is why a widget made afterwards shows it.
    control<ui::Button>(*widgetFor(polygon, "pointsArray"))->click();
    const auto rebuilt = widgetFor(polygon, "pointsArray");
    EXPECT_EQ(countOf<ui::Button>(*rebuilt), 2u);
    // With four points the two buttons are one remove button, at index 0, and the add button. The
    // click drops the added point 0,0, so eight numbers become six and the triangle is back.
    control<ui::Button>(*rebuilt, 0)->click();
    EXPECT_EQ(written(polygon, "pointsArray"), " pointsArray=\"['-1','0','0','-1','1','0']\"");
}

TEST_F(WidgetTest, ATextAlignWithoutAWordIsLeftOnceShown) {
    const auto holder = std::make_shared<AlignHolder>();
    // Making the widget is enough to store "left" in the holder, with no act by the user, so
    // showing such a field already changes what would be written for it.
    const auto widget = widgetFor(holder, "align");
    EXPECT_EQ(holder->align->value, "left");
    EXPECT_EQ(control<ui::ComboBox>(*widget)->shownText(), "left");
}

TEST_F(WidgetTest, ChoosingAScriptDropsTheScriptObjectAndRebuilds) {
    const auto behaviour = std::make_shared<c::Behaviour>();
    // Gives the component a script object to lose; without it, the null check below could pass
    // even if choosing dropped nothing.
    behaviour->setScriptClass(std::make_shared<brenvale::scripts::MonoBehaviour>());
    const auto widget = widgetFor(behaviour, "script");
    const Sent sent(*widget);
    control<ui::ComboBox>(*widget)->choose(0);
    EXPECT_EQ(behaviour->script->file, "none");
    EXPECT_EQ(behaviour->script_class(), nullptr);
    // Choosing a script is announced as a resize alone, unlike choosing a collision group, which
    // counts as an edit.
    EXPECT_EQ(sent.resized, 1);
    EXPECT_EQ(sent.edited, 0);
}

TEST_F(WidgetTest, ChoiceListsAreCachedInTheConfigurationOnce) {
    const auto collisions = std::make_shared<c::Collisions>();
    EXPECT_EQ(control<ui::ComboBox>(*widgetFor(collisions, "collisionGroup"))->items(),
              (std::vector<std::string>{"default", "enemy", "player"}));
    auto& config = *BrenApp::config->gameConfig;
    ASSERT_TRUE(config.get("collision_groupsLDS").isList());
    // The source names change after the first widget has stored its list under
    // "collision_groupsLDS". The second widget goes on offering the three stored names, so "late"
    // does not appear.
    config.set("collision_groups", Value::newList({"late"}));
    EXPECT_EQ(control<ui::ComboBox>(*widgetFor(collisions, "collisionGroup"))->items().size(), 3u)
        << "a name that appears later waits for the next run";
}

TEST_F(WidgetTest, AChoiceNotInTheListShowsADash) {
    const auto collisions = std::make_shared<c::Collisions>();
    collisions->collisionGroup->group = "ghost";
    const auto widget = widgetFor(collisions, "collisionGroup");
    EXPECT_EQ(control<ui::ComboBox>(*widget)->shownText(), "-");
    // The dash is a matter of display. The unknown name stays in the field and is written back, so
    // opening an editor on it loses nothing.
    EXPECT_EQ(written(collisions, "collisionGroup"), " collisionGroup=\"ghost\"");
}

TEST_F(WidgetTest, TheMaterialChooserNamesTheMaterialsPresetOrShowsADashForItsOwn) {
    for (const auto& [preset, shown] : {std::pair{"", "-"}, std::pair{"rock", "rock"}}) {
        const auto collider = std::make_shared<c::ColliderBox>();
        // Set before the widget is made, so that the chooser finds the name when it picks the item
        // to show.
        collider->material->prefab = preset;
        const auto widget = widgetFor(collider, "material");
        EXPECT_EQ(control<ui::ComboBox>(*widget)->shownText(), shown) << preset;
    }
}

TEST_F(WidgetTest, DisposeRemovesTheWidgetsListeners) {
    const auto transform = std::make_shared<c::Transform>();
    const auto widget = widgetFor(transform, "x");
    const Sent sent(*widget);
    // The widget is still held after dispose, so its box can be typed into, and the count of 0
    // shows that the typing no longer leads to an edit being sent.
    widget->dispose();
    control<ui::TextInput>(*widget)->type("3");
    EXPECT_EQ(sent.edited, 0);
}

}  // namespace
}  // namespace widget_test
