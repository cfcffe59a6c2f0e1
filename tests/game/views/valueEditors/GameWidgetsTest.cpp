/*
 * Drives the game's editor widgets as a user would, by clicking buttons, choosing combo items and
 * typing, and checks what reaches the edited object. A reflected Holder supplies one field for
 * each widget type; the fixture builds an editor for a field by name and serializes the field
 * again to see the result. Controls are found by type and index, so the tests depend on their
 * order within a widget. Tests build a new widget after adding or removing rows, because the
 * indexes shift with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/components/Transform.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/views/valueEditors/Editor.h"
#include "game/GameAppFixture.h"
#include "game/objects/ButtonFunction.h"
#include "game/objects/CollectableType.h"
#include "game/objects/CollectableTypes.h"
#include "game/objects/ParticleEmitterPreset.h"
#include "game/objects/SpecialFX.h"
#include "game/objects/SwitchData.h"
#include "game/objects/WaveList.h"
#include "game/objects/Waypoints.h"
#include "game/views/valueEditors/WaveListValueEditor.h"
#include "platform/ecs/Entity.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextInput.h"
#include "support/WidgetFixture.h"

namespace game_test {
namespace {

namespace o = game::objects;
namespace ui = platform::ui;
using brenvale::utils::DataOperations;
using brenvale::views::valueEditors::Editor;
using brenvale::views::valueEditors::NameValuePair;
using platform::reflect::Value;
using widget_test::control;
using widget_test::countOf;
using widget_test::Sent;

// A holder of a field of each of the game's widget types, as the game's components hold them.
struct Holder : platform::reflect::Object {
    BV_REFLECT(Holder)
    std::shared_ptr<o::WaveList> waves = std::make_shared<o::WaveList>();
    std::shared_ptr<o::CollectableTypes> collectables = std::make_shared<o::CollectableTypes>();
    std::shared_ptr<o::SwitchData> switches = std::make_shared<o::SwitchData>();
    std::shared_ptr<o::Waypoints> path = std::make_shared<o::Waypoints>();
    std::shared_ptr<o::ParticleEmitterPreset> preset = std::make_shared<o::ParticleEmitterPreset>();
    std::shared_ptr<o::SpecialFX> fx = std::make_shared<o::SpecialFX>();
    std::shared_ptr<o::CollectableType> collectable = std::make_shared<o::CollectableType>();
    std::shared_ptr<o::ButtonFunction> function = std::make_shared<o::ButtonFunction>();
};

// The registered names are what widget() and written() look up, so a new member of Holder needs a
// field() entry here before a test can use it.
const platform::reflect::ClassInfo& Holder::staticClass() {
    static const platform::reflect::ClassInfo info = platform::reflect::ClassBuilder<Holder>("test::Holder")
                                                         .field("waves", &Holder::waves)
                                                         .field("collectables", &Holder::collectables)
                                                         .field("switches", &Holder::switches)
                                                         .field("path", &Holder::path)
                                                         .field("preset", &Holder::preset)
                                                         .field("fx", &Holder::fx)
                                                         .field("collectable", &Holder::collectable)
                                                         .field("function", &Holder::function)
                                                         .build();
    return info;
}

// Owns the object being edited and builds widgets for its fields. Each test gets a new holder, so
// no edits carry over from one test to the next.
class GameWidgets : public ::testing::Test {
protected:
    // Builds a new editor from the field's present value; the type key from the reflection info
    // selects the kind of editor. The name must be registered in Holder::staticClass(), since info
    // is used at once.
    std::shared_ptr<Editor> widget(const std::string& field) {
        const auto* info = Holder::staticClass().field(field);
        return DataOperations::getVariableEditor(
            NameValuePair(field, platform::reflect::getField(*holder, field), holder, info->typeKey), 250);
    }
    // Serializes the field straight from the holder and not from a widget, so it shows what was
    // really stored.
    std::string written(const std::string& field) const {
        const auto* info = Holder::staticClass().field(field);
        return DataOperations::serializeType(field, info->typeKey,
                                             platform::reflect::getField(*holder, field));
    }
    // Chooses by label in the n-th combo box, turning the label into the index that choose()
    // takes. A missing label ends only this helper: ASSERT returns from the function it is in, and
    // the calling test runs on with a recorded failure.
    static void choose(Editor& w, const std::string& label, std::size_t n = 0) {
        const auto combo = control<ui::ComboBox>(w, n);
        const auto& items = combo->items();
        const auto at = std::find(items.begin(), items.end(), label);
        ASSERT_NE(at, items.end()) << label;
        combo->choose(int(at - items.begin()));
    }

    // Declared before the holder, so the app exists first and is destroyed last.
    GameApp app;
    std::shared_ptr<Holder> holder = std::make_shared<Holder>();
};

TEST_F(GameWidgets, TheRunningTimeIsMinutesAndTheUnroundedSecondsLeft) {
    using game::views::valueEditors::WaveListValueEditor;
    EXPECT_EQ(WaveListValueEditor::runningTime(90), "1:30");
    // 70 seconds are one minute and a sixth, and the floating-point error of that fraction stays
    // in the seconds. Nothing is padded either, so zero reads "0:0" and not "0:00".
    EXPECT_EQ(WaveListValueEditor::runningTime(70), "1:10.000000000000004");
    EXPECT_EQ(WaveListValueEditor::runningTime(0), "0:0");
}

TEST_F(GameWidgets, WaveRowsInsertAddAndRemoveWaves) {
    holder->waves->types = {"rabbit", int32_t(5), "mole", int32_t(10)};
    // "^_" of the first pair: the same type with delay -1 in front of it.
    control<ui::Button>(*widget("waves"), 1)->click();
    EXPECT_EQ(written("waves"), " waves=\"['rabbit',-1,'rabbit',5,'mole',10]\"");
    // The insertion made three waves, so a new widget is needed to reach the third row's input.
    const auto rows = widget("waves");
    const Sent sent(*rows);
    // Input 2 is the delay of the third wave and changes 10 to 7.5. Button 0 then removes the
    // first wave, the inserted one with delay -1, which leaves two.
    control<ui::TextInput>(*rows, 2)->type("7.5");
    control<ui::Button>(*rows, 0)->click();
    EXPECT_EQ(written("waves"), " waves=\"['rabbit',5,'mole',7.5]\"");
    // Typing and removing are both edits, but only the removal changes the number of rows.
    EXPECT_EQ(sent.edited, 2);
    EXPECT_EQ(sent.resized, 1);
}

TEST_F(GameWidgets, AddingAnEnemyTypeAppendsItWithoutDelay) {
    const auto w = widget("waves");
    const auto types = control<ui::ComboBox>(*w)->items();
    ASSERT_FALSE(types.empty()) << "the enemy prefabs are offered without their prefix";
    // rfind with position 0 can match only at the start, so npos means that the label does not
    // begin with the prefix.
    EXPECT_EQ(types.front().rfind("enemy_", 0), std::string::npos);
    control<ui::ComboBox>(*w)->choose(0);
    // A new wave is stored with delay 0, so the list still consists of whole pairs.
    EXPECT_EQ(written("waves"), " waves=\"['" + types.front() + "',0]\"");
}

TEST_F(GameWidgets, CollectableTypesAreOfferedInOrderAndAddedOnce) {
    const auto w = widget("collectables");
    EXPECT_EQ(control<ui::ComboBox>(*w)->items(), (std::vector<std::string>{"badfood", "catfood", "yummy"}));
    choose(*w, "yummy");
    const auto rows = widget("collectables");
    const Sent sent(*rows);
    // With one row present, combo 0 belongs to that row and combo 1 is the one that adds. Adding
    // "yummy" again stores nothing and reports no edit, though a resize is still sent.
    choose(*rows, "yummy", 1);
    EXPECT_EQ(sent.edited, 0);
    EXPECT_EQ(sent.resized, 1);
    control<ui::TextInput>(*rows)->type("3");
    EXPECT_EQ(holder->collectables->types, std::vector<std::string>{"yummy"});
    EXPECT_EQ(holder->collectables->values, std::vector<double>{3});
}

TEST_F(GameWidgets, AComponentKeyIsAddedOnceWithTheFirstCommand) {
    const auto w = widget("switches");
    const std::string key = control<ui::ComboBox>(*w)->items().at(0);
    control<ui::ComboBox>(*w)->choose(0);
    EXPECT_EQ(holder->switches->types, std::vector<std::string>{key});
    // Choosing a key also stores a command, so both lists grow together and stay paired.
    EXPECT_EQ(holder->switches->switchTypes, std::vector<std::string>{"directional"});
    const auto rows = widget("switches");
    // A row has two combos, key and command, so the adding combo has moved from index 0 to 2. Item
    // 0 is the key that is already listed.
    control<ui::ComboBox>(*rows, 2)->choose(0);
    EXPECT_EQ(holder->switches->count(), 1u) << "a key already listed adds nothing";
    choose(*rows, "on/off", 1);
    EXPECT_EQ(holder->switches->switchTypes, std::vector<std::string>{"on/off"});
}

TEST_F(GameWidgets, WaypointButtonsNeedTheBoundEntity) {
    holder->path->points = {1, 2, 0.5};
    EXPECT_FALSE(control<ui::Button>(*widget("path"), 0)->enabled) << "M without entity";

    const auto entity = std::make_shared<platform::ecs::Entity>();
    auto transform = std::make_shared<brenvale::components::Transform>();
    transform->x = 30;
    transform->y = 40;
    transform->rotation = 1;
    entity->add(transform);
    // The path does not keep its entity alive, so the local pointer has to last until the buttons
    // have been used.
    holder->path->entity = entity;
    Value moved;
    // The listener writes to a local variable while the holder outlives the test body, so no move
    // may be dispatched after the body ends.
    holder->path->moveSignal.add(this, [&](const auto&, const Value& at) { moved = at; });
    const auto rows = widget("path");
    control<ui::Button>(*rows, 0)->click();  // M
    ASSERT_TRUE(moved.isRecord());
    // M sends the stored waypoint, whose x is 1. It has to be clicked before R, which replaces
    // that x with 30.
    EXPECT_EQ(moved.record().get("x").toNumber(), 1);
    control<ui::Button>(*rows, 1)->click();  // R
    control<ui::Button>(*rows, 3)->click();  // +
    // R overwrote 1, 2, 0.5 with the entity's position and rotation, and + appended the same pose
    // as a second waypoint.
    EXPECT_EQ(holder->path->points, (std::vector<double>{30, 40, 1, 30, 40, 1}));
}

TEST_F(GameWidgets, APresetWithoutOptionsTakesItsDefaultsAndAChosenPresetReplacesThem) {
    holder->preset->options->clear();
    // Building the editor is enough to fill empty options with defaults, and it writes them into
    // the held preset itself. There is then one text input for each option.
    const auto w = widget("preset");
    EXPECT_FALSE(holder->preset->options->empty());
    EXPECT_EQ(countOf<ui::TextInput>(*w), holder->preset->options->size());
    const Sent sent(*w);
    choose(*w, "whirpool");
    EXPECT_EQ(holder->preset->name, "whirpool");
    EXPECT_TRUE(holder->preset->options->has("centripetalForce"));
    // Choosing a preset changes the name and the options but is announced as a resize, not as an
    // edit.
    EXPECT_EQ(sent.edited, 0);
    EXPECT_EQ(sent.resized, 1);
}

TEST_F(GameWidgets, NamedChoicesOfferTheirListsAndShowADashForOtherNames) {
    const auto effects = control<ui::ComboBox>(*widget("fx"))->items();
    EXPECT_TRUE(std::is_sorted(effects.begin(), effects.end()));
    EXPECT_NE(std::find(effects.begin(), effects.end(), "none"), effects.end());
    EXPECT_NE(std::find(effects.begin(), effects.end(), "explosion"), effects.end())
        << "the catalogue's effects";
    EXPECT_EQ(control<ui::ComboBox>(*widget("function"))->items(), std::vector<std::string>{"none"});
    // "gold" is not among the offered types. The combo shows a dash, but the stored name is kept
    // and written out until another item is chosen.
    holder->collectable->type = "gold";
    const auto w = widget("collectable");
    EXPECT_EQ(control<ui::ComboBox>(*w)->shownText(), "-");
    EXPECT_EQ(written("collectable"), " collectable=\"gold\"");
    choose(*w, "catfood");
    EXPECT_EQ(holder->collectable->type, "catfood");
}

}  // namespace
}  // namespace game_test
