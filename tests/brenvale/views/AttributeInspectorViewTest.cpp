/*
 * Tests the inspector panels that show a component's fields as editable widgets. Two small script
 * classes are registered with DataOperations, so that a Behaviour naming one of them gains that
 * script's fields in its panel. The tests find panels by title and widgets by field name, type or
 * choose through the real controls, and then look at the component, the marks on the labels and
 * the list of fields. Choosing another script rebuilds the inspector, so panels found earlier have
 * to be looked up again afterwards.
 */
#include "brenvale/views/AttributeInspectorView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/views/ComponentInspectorView.h"
#include "brenvale/views/EditorView.h"
#include "brenvale/views/EditorViewsFixture.h"
#include "brenvale/views/EntityInspectorView.h"
#include "brenvale/views/valueEditors/Editor.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextInput.h"
#include "support/WidgetFixture.h"

namespace {

using brenvale::BrenApp;
using brenvale::components::Behaviour;
using brenvale::components::Transform;
using brenvale::views::ComponentInspectorView;
using brenvale::views::EntityInspectorView;
using brenvale::views::valueEditors::Editor;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
using widget_test::control;

// Two scripts whose fields the Behaviour's panel lists after its own.
struct Scout : brenvale::scripts::MonoBehaviour {
    BV_REFLECT(Scout)
    double range = 3;
    // The capital letter tests the sorting. By character code "C" comes before "a", so the panel
    // lists Call, alert, range, whereas the fields are registered as range, Call, alert.
    std::string Call = "hey";
    bool alert = false;
};
// The default height of 12 lets a test recognise a freshly made Lookout.
struct Lookout : brenvale::scripts::MonoBehaviour {
    BV_REFLECT(Lookout)
    double height = 12;
};

const platform::reflect::ClassInfo& Scout::staticClass() {
    // Built on the first call and kept for the rest of the run, so the reference handed to
    // addScript stays valid and later calls return the same description.
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Scout>("test.inspector::Scout")
            .base<brenvale::scripts::MonoBehaviour>()
            .field("range", &Scout::range)
            .field("Call", &Scout::Call)
            .field("alert", &Scout::alert)
            .build();
    return info;
}
const platform::reflect::ClassInfo& Lookout::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Lookout>("test.inspector::Lookout")
            .base<brenvale::scripts::MonoBehaviour>()
            .field("height", &Lookout::height)
            .build();
    return info;
}

// Keeps the order of the widgets, so a comparison with its result checks the sorting as well as
// the presence of the fields.
std::vector<std::string> fieldNames(const ComponentInspectorView& panel) {
    std::vector<std::string> names;
    for (const auto& widget : panel.fields->widgets()) names.push_back(widget->_valuePair.name);
    return names;
}

// Reads the marks at the moment of the call, so it can be repeated after each edit to see them
// change.
std::vector<std::string> markedNames(const ComponentInspectorView& panel) {
    std::vector<std::string> names;
    for (const auto& widget : panel.fields->widgets())
        if (widget->valueLabel->marked) names.push_back(widget->_valuePair.name);
    return names;
}

// Gives null when no panel has the title, so look at the result before using it. The returned
// pointer shares ownership and keeps the panel alive even after its inspector is replaced.
std::shared_ptr<ComponentInspectorView> panelOf(const EntityInspectorView& inspector,
                                                const std::string& title) {
    for (const auto& panel : inspector.panels())
        if (panel->titleLabel->text == title) return panel;
    return nullptr;
}

// Returns a share of the widget rather than a reference, which lets a test hold on to it while the
// action it triggers drops the panel.
std::shared_ptr<Editor> widgetOf(const ComponentInspectorView& panel, const std::string& field) {
    for (const auto& widget : panel.fields->widgets())
        if (widget->_valuePair.name == field) return widget;
    return nullptr;
}

class AttributeInspectorTest : public editor_test::EditorViewsFixture {
protected:
    // Runs once before the first test of the suite. The keys equal the names given to
    // ClassBuilder, and the script test uses them both as the Behaviour's file and as entries of
    // the chooser.
    static void SetUpTestSuite() {
        brenvale::utils::DataOperations::addScript("test.inspector::Scout", Scout::staticClass());
        brenvale::utils::DataOperations::addScript("test.inspector::Lookout", Lookout::staticClass());
    }
};

TEST_F(AttributeInspectorTest, APanelListsItsFieldsByNameAndAnEditChangesTheComponent) {
    const EntityPtr e = entity();
    const EntityInspectorView inspector(e, 250, 500);
    const auto transform = panelOf(inspector, "Transform");
    ASSERT_TRUE(transform);
    EXPECT_EQ(fieldNames(*transform),
              (std::vector<std::string>{"mirror", "rotation", "scale_x", "scale_y", "x", "y"}));
    // The panel holds its list under the title bar and grows with it.
    EXPECT_GT(transform->fields->y, ComponentInspectorView::titleBarHeight);
    EXPECT_GE(transform->height, transform->fields->y + transform->fields->height);
    EXPECT_TRUE(markedNames(*transform).empty()) << "no prefab, no marks";

    // The typed text must arrive in the component as the number 42, through the widget's own
    // control and with no separate step to apply it.
    control<platform::ui::TextInput>(*widgetOf(*transform, "x"))->type("42");
    EXPECT_EQ(e->get<Transform>()->x, 42);
}

TEST_F(AttributeInspectorTest, FieldsOfAPrefabInstanceThatDifferFromTheTemplateAreMarked) {
    const auto& prefabs = BrenApp::prefabManager->gamePrefabs();
    // Takes the first template that has a Transform, so the test depends on no particular prefab
    // name.
    const auto withTransform = std::find_if(prefabs.begin(), prefabs.end(), [](const auto& entry) {
        return entry.second->template has<Transform>();
    });
    ASSERT_NE(withTransform, prefabs.end());
    const EntityPtr instance = BrenApp::prefabManager->getFromPool(withTransform->first);
    ASSERT_TRUE(instance && instance->has<brenvale::components::Prefab>());
    // Template and instance are set apart on purpose: x is 100 against 125, and y is copied across
    // so that it cannot be marked. The order matters in that the instance was taken from the pool
    // earlier and gets its own x explicitly.
    withTransform->second->get<Transform>()->x = 100;
    instance->get<Transform>()->x = 125;
    instance->get<Transform>()->y = withTransform->second->get<Transform>()->y;

    const EntityInspectorView inspector(instance, 250, 500);
    const auto transform = panelOf(inspector, "Transform");
    ASSERT_TRUE(transform);
    EXPECT_EQ(markedNames(*transform), std::vector<std::string>{"x"});
    // Edited back to the template's value, the mark goes; away again, it comes back.
    const auto x = control<platform::ui::TextInput>(*widgetOf(*transform, "x"));
    x->type("100");
    EXPECT_TRUE(markedNames(*transform).empty());
    x->type("7");
    EXPECT_EQ(markedNames(*transform), std::vector<std::string>{"x"});

    // Once the entity is no instance, nothing is marked.
    instance->remove<brenvale::components::Prefab>();
    // The instance still has x at 7 against the template's 100. The absence of marks is therefore
    // due to the removed Prefab component and not to equal values.
    const EntityInspectorView plain(instance, 250, 500);
    EXPECT_TRUE(markedNames(*panelOf(plain, "Transform")).empty());
}

TEST_F(AttributeInspectorTest, AChosenScriptIsMadeAndItsFieldsListedAfterTheBehavioursOwn) {
    const EntityPtr e = entity();
    auto behaviour = std::make_shared<Behaviour>();
    // Just the key is given here and no script object, so the object asserted further down must
    // come from opening the inspector.
    behaviour->script->file = "test.inspector::Scout";
    e->add(behaviour);
    // Fetched before the local variable named panel is declared, since from there on that name
    // hides the fixture's method.
    brenvale::views::EditorView& view = *panel().view;
    view.toggleInspectorHandler();
    editor().selectItem(e);
    ASSERT_TRUE(view.entityInspector);
    auto panel = panelOf(*view.entityInspector, "Behaviour");
    ASSERT_TRUE(panel);
    // The Behaviour's own field stands first, and the script's fields follow in sorted order.
    EXPECT_EQ(fieldNames(*panel), (std::vector<std::string>{"script", "Call", "alert", "range"}));
    ASSERT_TRUE(behaviour->scriptAs<Scout>()) << "the inspector makes the script object it lists";

    // Held as the kit holds a control through its user's action: the action rebuilds the inspector.
    const auto script = widgetOf(*panel, "script");
    const auto chooser = control<platform::ui::ComboBox>(*script);
    const auto& items = chooser->items();
    const auto lookout = std::find(items.begin(), items.end(), "test.inspector::Lookout");
    ASSERT_NE(lookout, items.end());
    // The chooser takes a position in its list, so the found iterator is turned into an index.
    chooser->choose(static_cast<int>(lookout - items.begin()));
    EXPECT_EQ(behaviour->script->file, "test.inspector::Lookout");
    ASSERT_TRUE(behaviour->scriptAs<Lookout>());
    EXPECT_EQ(behaviour->scriptAs<Lookout>()->height, 12);
    // The earlier panel belongs to the inspector that the choice replaced and would still show
    // Scout's fields.
    panel = panelOf(*view.entityInspector, "Behaviour");
    ASSERT_TRUE(panel);
    EXPECT_EQ(fieldNames(*panel), (std::vector<std::string>{"script", "height"}));
    // The widget held since before the choice is still alive here, which makes it possible to see
    // that its listeners were removed. The editor would otherwise still be reachable through its
    // signals.
    EXPECT_TRUE(script->edited.numListeners() == 0 && script->resizeSignal.numListeners() == 0)
        << "the dropped widget was disposed";
}

}  // namespace
