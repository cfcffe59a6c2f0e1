/*
 * Builds one row for each group of a collisions list, with a combo to change it and a button to
 * remove it, then a last combo that adds a group. Each handler fetches the list from the field
 * again, writes into it and signals. Rows are bound to positions in the list, so adding or
 * removing also asks for a rebuild, which gives the rows fresh indices.
 */
#include <algorithm>

#include "brenvale/objects/CollisionsList.h"
#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "brenvale/views/valueEditors/CollisionsListValueEditor.h"

namespace brenvale::views::valueEditors {

using objects::CollisionsList;

namespace {
constexpr double rowHeight = 20;
}

CollisionsListValueEditor::CollisionsListValueEditor(const NameValuePair& pair, double width)
    : Editor(pair, width) {
    const auto list = heldValue<CollisionsList>();
    const auto groups = collisionGroupChoices();
    const std::size_t rows = list->types.size();
    for (std::size_t i = 0; i < rows; ++i) {
        const double top = rowHeight * double(i);
        auto group = addCombo(groups, list->types[i], "-", half(), top, width - half());
        group->changeSignal.add(this, [this, i, combo = group.get()] {
            const auto live = liveValue<CollisionsList>();
            // The list may have been replaced or become shorter since this row was built, so its
            // index is checked at each use.
            if (!live || i >= live->types.size()) return;
            live->types[i] = combo->shownText();
            sendEdited();
        });
        addButton("-", half() - 20, top, 18, 18)->clickSignal.add(this, [this, i] {
            const auto live = liveValue<CollisionsList>();
            if (!live || i >= live->types.size()) return;
            live->types.erase(live->types.begin() + std::ptrdiff_t(i));
            sendEditedAndResize();
        });
    }
    auto more = addCombo(groups, {}, "- add more -", half(), rowHeight * double(rows), width - half());
    more->changeSignal.add(this, [this, combo = more.get()] {
        const auto live = liveValue<CollisionsList>();
        if (!live) return;
        const std::string chosen = combo->shownText();
        // A group already listed is not added again; the rebuild only puts the chooser back to its
        // prompt.
        if (live->contains(chosen)) {
            resizeSignal.dispatch();
            return;
        }
        live->types.push_back(chosen);
        sendEditedAndResize();
    });
    // With three groups the rows start at 0, 20 and 40, the chooser at 60, and the height is 90.
    height = rowHeight * double(rows) + 30;
}

}  // namespace brenvale::views::valueEditors
