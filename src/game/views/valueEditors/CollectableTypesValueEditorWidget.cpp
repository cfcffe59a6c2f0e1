/*
 * Builds one row per entry from the value as it stands at construction, and lets the rows'
 * handlers change the live value later. Each row handler keeps just its index, so it fetches the
 * value again and checks that index before use, as the list may have become shorter since. A
 * change within a row is reported with sendEdited, while adding or removing an entry also changes
 * the height and uses sendEditedAndResize.
 */
#include <algorithm>

#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "game/objects/CollectableTypes.h"
#include "game/views/valueEditors/CollectableTypesValueEditor.h"
#include "game/views/valueEditors/ListWidgetRows.h"
#include "platform/reflect/NumberText.h"

namespace game::views::valueEditors {

using brenvale::views::valueEditors::NameValuePair;
using objects::CollectableTypes;

CollectableTypesValueEditor::CollectableTypesValueEditor(const NameValuePair& pair, double width)
    : Editor(pair, width) {
    const auto list = heldValue<CollectableTypes>();
    const auto types = brenvale::views::valueEditors::cachedChoices("collectableTypesLDS", [] {
        return brenvale::views::valueEditors::configuredNames("collectable_types");
    });
    // Only entries with both parts get a row: three types with two numbers show two rows, and the
    // third type stays in the value unseen.
    const std::size_t rows = std::min(list->types.size(), list->values.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const double top = rowTop(i);
        addButton("-", 0, top, 18, 18)->clickSignal.add(this, [this, i] {
            const auto live = liveValue<CollectableTypes>();
            // Erasing at or past the end is undefined, so both lists are checked before either is
            // touched. Removing the same index from both keeps each type beside its number.
            if (!live || i >= live->types.size() || i >= live->values.size()) return;
            live->types.erase(live->types.begin() + std::ptrdiff_t(i));
            live->values.erase(live->values.begin() + std::ptrdiff_t(i));
            sendEditedAndResize();
        });
        auto type = addCombo(types, list->types[i], "-", 21, top, 110);
        // The combo is captured as a raw pointer, because an owning one stored in the combo's own
        // signal would keep it alive.
        type->changeSignal.add(this, [this, i, combo = type.get()] {
            const auto live = liveValue<CollectableTypes>();
            if (!live || i >= live->types.size()) return;
            live->types[i] = combo->shownText();
            sendEdited();
        });
        addLabel(" x ", 133, top, 20);
        auto value = addInput(platform::reflect::numberToText(list->values[i]), 155, top, width - 155);
        value->changeSignal.add(this, [this, i, input = value.get()] {
            const auto live = liveValue<CollectableTypes>();
            if (!live || i >= live->values.size()) return;
            live->values[i] = platform::reflect::textToNumber(input->text());
            sendEdited();
        });
    }
    auto more = addCombo(types, {}, "- add more -", 21, rowTop(rows), width - 21);
    more->changeSignal.add(this, [this, combo = more.get()] {
        const auto live = liveValue<CollectableTypes>();
        if (!live) return;
        const std::string chosen = combo->shownText();
        // A type already listed is not added again. The value stays untouched and no edit is
        // reported, only a resize.
        if (std::find(live->types.begin(), live->types.end(), chosen) != live->types.end()) {
            resizeSignal.dispatch();
            return;
        }
        live->types.push_back(chosen);
        // The number is added along with its type, so that the new entry gets a full row.
        live->values.push_back(0);
        sendEditedAndResize();
    });
    // Two rows put the adding combo at 60 and make the widget 85 high.
    height = heightWithRows(rows);
}

}  // namespace game::views::valueEditors
