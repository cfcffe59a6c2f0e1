/*
 * Builds the editing rows for a wave list, one for each pair of type and delay, with a chooser
 * below them that appends a pair. The handlers keep only their row number and fetch the live list
 * again when they run, so a list that has gone or shrunk since the rows were built is left alone.
 * Edits that keep the number of pairs are sent with sendEdited, those that change it with
 * sendEditedAndResize.
 */
#include <cmath>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "game/objects/WaveList.h"
#include "game/views/valueEditors/ListWidgetRows.h"
#include "game/views/valueEditors/WaveListValueEditor.h"
#include "platform/reflect/NumberText.h"

namespace game::views::valueEditors {

using brenvale::views::valueEditors::NameValuePair;
using brenvale::views::valueEditors::WidgetError;
using objects::WaveList;
using platform::reflect::Value;

namespace {

constexpr std::string_view enemyPrefix = "enemy_";

std::vector<std::string> enemyTypes() {
    return brenvale::views::valueEditors::cachedChoices("enemiesLDS", [] {
        if (!brenvale::BrenApp::prefabManager) throw WidgetError("no prefab manager");
        std::vector<std::string> types;
        // Only prefabs with the prefix are offered, and without it: enemy_goblin is listed as
        // goblin.
        for (const auto& [name, entity] : brenvale::BrenApp::prefabManager->gamePrefabs())
            if (name.starts_with(enemyPrefix)) types.push_back(name.substr(enemyPrefix.size()));
        return types;
    });
}

}  // namespace

// 90 seconds are 1.5 minutes and give 1:30. The seconds are not padded, so 63.75 gives 1:3.75.
std::string WaveListValueEditor::runningTime(double seconds) {
    const double minutes = seconds / 60;
    const double whole = std::floor(minutes);
    // The seconds are the fraction of the minutes times 60, not rounded.
    return platform::reflect::numberToText(whole) + ":" +
           platform::reflect::numberToText((minutes - whole) * 60);
}

WaveListValueEditor::WaveListValueEditor(const NameValuePair& pair, double width) : Editor(pair, width) {
    const auto waves = heldValue<WaveList>();
    const auto types = enemyTypes();
    const std::size_t pairs = waves->count();
    double total = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        const double top = rowTop(i);
        const Value& type = waves->types[2 * i];
        const Value& delay = waves->types[2 * i + 1];
        // The sum includes this row's own delay: delays of 30 and 45 show 0:30 and 1:15.
        total += delay.toNumber();
        addLabel(std::to_string(i), 0, top, 20);
        addButton("-", 20, top, 18, 18)->clickSignal.add(this, [this, i] {
            const auto live = liveValue<WaveList>();
            if (!live || i >= live->count()) return;
            // Type and delay go together, for i = 1 the items 2 and 3; removing just one would
            // turn every later type into a delay.
            live->types.erase(live->types.begin() + std::ptrdiff_t(2 * i),
                              live->types.begin() + std::ptrdiff_t(2 * i + 2));
            sendEditedAndResize();
        });
        auto enemy = addCombo(types, type.toText(), "-", 40, top, 85);
        // The handler holds a plain pointer: an owning one, kept in the combo's own signal, would
        // make the combo keep itself alive.
        enemy->changeSignal.add(this, [this, i, combo = enemy.get()] {
            const auto live = liveValue<WaveList>();
            if (!live || i >= live->count()) return;
            live->types[2 * i] = combo->shownText();
            sendEdited();
        });
        auto wait = addInput(delay.toText(), 127, top, 40);
        wait->changeSignal.add(this, [this, i, input = wait.get()] {
            const auto live = liveValue<WaveList>();
            if (!live || i >= live->count()) return;
            // Kept as typed; the wave commander reads it as a number.
            live->types[2 * i + 1] = input->text();
            sendEdited();
        });
        addButton("^_", 169, top, 24, 18)->clickSignal.add(this, [this, i] {
            const auto live = liveValue<WaveList>();
            if (!live || i >= live->count()) return;
            const Value sameType = live->types[2 * i];
            // The new pair takes this row's place with the same type and a delay of -1: goblin, 3
            // becomes goblin, -1, goblin, 3.
            live->types.insert(live->types.begin() + std::ptrdiff_t(2 * i), {sameType, Value(int32_t(-1))});
            sendEditedAndResize();
        });
        addLabel(runningTime(total), 195, top, width - 195);
    }
    auto more = addCombo(types, {}, "- add more -", 40, rowTop(pairs), width - 40);
    more->changeSignal.add(this, [this, combo = more.get()] {
        const auto live = liveValue<WaveList>();
        if (!live) return;
        // A trailing type without delay is no pair; the new pair follows the whole ones.
        live->types.resize(2 * live->count());
        // From goblin, 3, orc the count is 1, so orc has just been cut off, and the chosen type
        // and a delay of 0 become items 2 and 3.
        live->types.push_back(combo->shownText());
        live->types.push_back(int32_t(0));
        sendEditedAndResize();
    });
    height = heightWithRows(pairs);
}

}  // namespace game::views::valueEditors
