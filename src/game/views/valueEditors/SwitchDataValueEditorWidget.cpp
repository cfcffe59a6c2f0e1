/*
 * Shows each pair as two stacked combos, the component key above its command, and ends with a
 * chooser that adds a pair. The handlers of a pair remember its index and check it against the
 * live value's count(), so an event for a pair that no longer exists does nothing. Changing a key
 * or command reports an edit, while adding or removing a pair reports a resize too.
 */
#include <algorithm>

#include "brenvale/utils/DataOperations.h"
#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "game/objects/SwitchData.h"
#include "game/views/valueEditors/ListWidgetRows.h"
#include "game/views/valueEditors/SwitchDataValueEditor.h"

namespace game::views::valueEditors {

using brenvale::views::valueEditors::NameValuePair;
using objects::SwitchData;

namespace {

// The command a component added to the list starts with: the first of the sorted commands.
constexpr const char* firstCommand = "directional";

}  // namespace

SwitchDataValueEditor::SwitchDataValueEditor(const NameValuePair& pair, double width) : Editor(pair, width) {
    const auto data = heldValue<SwitchData>();
    // Component keys in registration order, unsorted.
    const auto keys =
        brenvale::views::valueEditors::labelsOf(brenvale::utils::DataOperations::componentsLDS());
    const auto commands = brenvale::views::valueEditors::cachedChoices("switchTypesLDS", [] {
        return std::vector<std::string>{"directional", "idle/off", "on/off"};
    });
    // Entries beyond the whole pairs get no combos, which also keeps the indexing of both lists
    // below within range.
    const std::size_t pairs = data->count();
    for (std::size_t i = 0; i < pairs; ++i) {
        // Pair i takes rows 2i and 2i + 1: the pair at index 1 has its key at 60 and its command
        // at 80.
        const double top = rowTop(2 * i);
        addButton("-", 0, top, 18, 18)->clickSignal.add(this, [this, i] {
            const auto live = liveValue<SwitchData>();
            // The count covers both lists, so this one test makes both erasures valid, and erasing
            // the same index keeps the remaining pairs matched.
            if (!live || i >= live->count()) return;
            live->types.erase(live->types.begin() + std::ptrdiff_t(i));
            live->switchTypes.erase(live->switchTypes.begin() + std::ptrdiff_t(i));
            sendEditedAndResize();
        });
        auto key = addCombo(keys, data->types[i], "-", 21, top, width - 21);
        key->changeSignal.add(this, [this, i, combo = key.get()] {
            const auto live = liveValue<SwitchData>();
            if (!live || i >= live->count()) return;
            live->types[i] = combo->shownText();
            sendEdited();
        });
        auto command = addCombo(commands, data->switchTypes[i], "-", 21, top + rowHeight, width - 21);
        command->changeSignal.add(this, [this, i, combo = command.get()] {
            const auto live = liveValue<SwitchData>();
            if (!live || i >= live->count()) return;
            live->switchTypes[i] = combo->shownText();
            sendEdited();
        });
    }
    // The chooser stands right below the last pair. With no pairs it moves up to the first row, at
    // 20.
    auto more = addCombo(keys, {}, "- add more -", 21, rowTop(2 * pairs), width - 21);
    more->changeSignal.add(this, [this, combo = more.get()] {
        const auto live = liveValue<SwitchData>();
        if (!live) return;
        const std::string chosen = combo->shownText();
        // A key that is already listed adds nothing and reports no edit, only a resize.
        if (std::find(live->types.begin(), live->types.end(), chosen) != live->types.end()) {
            resizeSignal.dispatch();
            return;
        }
        // An entry without partner is dropped, so that the new pair stays a pair.
        live->types.resize(live->count());
        // Both lists now end at the same length, so the key and command added next get the same
        // index.
        live->switchTypes.resize(live->count());
        live->types.push_back(chosen);
        // This name must also be among the commands offered above, or the new pair would hold a
        // command its combo does not list.
        live->switchTypes.push_back(firstCommand);
        sendEditedAndResize();
    });
    // Each pair counts as two rows: two pairs give 20 + 4 * 20 + 25 = 125.
    height = heightWithRows(2 * pairs);
}

}  // namespace game::views::valueEditors
