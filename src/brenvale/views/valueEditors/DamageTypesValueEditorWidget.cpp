/*
 * Builds the controls of each damage entry and a last combo that adds a type. The controls are
 * bound to the entry's index, and their handlers fetch the value from the field again and check
 * that index before they touch it. A handler that writes a part first brings the four parallel
 * lists to equal length. Changing a part sends only edited, while adding or removing an entry also
 * asks for a rebuild, because it shifts the indices.
 */
#include <algorithm>
#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/objects/DamageTypes.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "brenvale/views/valueEditors/DamageTypesValueEditor.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

using objects::DamageTypes;

namespace {

constexpr double headerHeight = 20;
constexpr double entryHeight = 50;

// Every part of entry i, the lists kept of equal length.
void evenUp(DamageTypes& damage) {
    // The types set the length. With two types, one effect and no factors, the effects gain one
    // empty name and the factors become 1 and 1; a list longer than the types is cut.
    const std::size_t n = damage.types.size();
    damage.fx.resize(n);
    damage.sounds.resize(n);
    damage.modifiers.resize(n, 1);
}

template <class T>
void eraseAt(std::vector<T>& list, std::size_t i) {
    // A list too short to reach entry i has nothing to remove. The parts it does hold stay with
    // their own entries, so lists of unequal length need no evening up before a removal.
    if (i < list.size()) list.erase(list.begin() + std::ptrdiff_t(i));
}

}  // namespace

DamageTypesValueEditor::DamageTypesValueEditor(const NameValuePair& pair, double width)
    : Editor(pair, width) {
    const auto damage = heldValue<DamageTypes>();
    if (!BrenApp::assetManager) throw WidgetError("no asset manager");
    const auto types = cachedChoices("damage_typesLDS", [] { return configuredNames("damage_types"); });
    const auto effects = effectChoices();
    const auto sounds = labelsOf(BrenApp::assetManager->soundDataLDS);
    addLabel("type/fx/sound/modifier", half(), 0, width - half());

    const std::size_t entries = damage->size();
    for (std::size_t i = 0; i < entries; ++i) {
        const double top = headerHeight + entryHeight * double(i);
        const auto part = [&](const std::vector<std::string>& list) {
            return i < list.size() ? list[i] : "";
        };
        // Each part of entry i, set from its control.
        const auto onChosen = [this, i](std::vector<std::string> DamageTypes::*list,
                                        const std::shared_ptr<platform::ui::ComboBox>& combo) {
            // The member pointer tells which of the three name lists this combo writes, so one
            // handler serves them all. The combo is captured as a bare pointer because a shared
            // one, held by a listener of its own signal, would keep the combo alive in a cycle.
            combo->changeSignal.add(this, [this, i, list, c = combo.get()] {
                const auto live = liveValue<DamageTypes>();
                if (!live || i >= live->size()) return;
                // Entry i may lie beyond the end of a short effect or sound list, so the lists are
                // evened up before indexing.
                evenUp(*live);
                ((*live).*list)[i] = c->shownText();
                sendEdited();
            });
        };
        addButton("-", 0, top, 18, 40)->clickSignal.add(this, [this, i] {
            const auto live = liveValue<DamageTypes>();
            if (!live || i >= live->size()) return;
            eraseAt(live->types, i);
            eraseAt(live->fx, i);
            eraseAt(live->sounds, i);
            eraseAt(live->modifiers, i);
            sendEditedAndResize();
        });
        onChosen(&DamageTypes::types, addCombo(types, part(damage->types), "-", 21, top, 100));
        onChosen(&DamageTypes::fx, addCombo(effects, part(damage->fx), "-", 124, top, width - 124));
        onChosen(&DamageTypes::sounds, addCombo(sounds, part(damage->sounds), "-", 21, top + 20, 100));
        const double modifier = i < damage->modifiers.size() ? damage->modifiers[i] : std::nan("");
        auto input = addInput(platform::reflect::numberToText(modifier), 124, top + 23, 30);
        input->changeSignal.add(this, [this, i, in = input.get()] {
            const auto live = liveValue<DamageTypes>();
            if (!live || i >= live->size()) return;
            // An emptied input counts as factor 0, and its text is changed first so that it shows
            // what is stored.
            if (in->text().empty()) in->setText("0");
            evenUp(*live);
            live->modifiers[i] = platform::reflect::textToNumber(in->text());
            sendEdited();
        });
    }
    auto more =
        addCombo(types, {}, "- add more -", 21, headerHeight + entryHeight * double(entries), width - 21);
    more->changeSignal.add(this, [this, combo = more.get()] {
        const auto live = liveValue<DamageTypes>();
        if (!live) return;
        const std::string chosen = combo->shownText();
        // Each type can be added only once; choosing one already present just triggers the rebuild
        // that puts the chooser back to its prompt.
        if (std::find(live->types.begin(), live->types.end(), chosen) != live->types.end()) {
            resizeSignal.dispatch();
            return;
        }
        // Must come before the appends, so that the new parts land at the new type's index. With
        // two types and no effects, a bare append would give "none" to entry 0 instead of entry 2.
        evenUp(*live);
        live->types.push_back(chosen);
        live->fx.push_back("none");
        live->sounds.push_back("none");
        live->modifiers.push_back(1);
        sendEditedAndResize();
    });
    // With two entries, their tops are 20 and 70, the chooser is at 120 and the height is 150.
    height = headerHeight + entryHeight * double(entries) + 30;
}

}  // namespace brenvale::views::valueEditors
