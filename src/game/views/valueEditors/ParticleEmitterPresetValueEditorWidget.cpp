/*
 * Offers the presets in a combo and shows the options of the current one as inputs below it.
 * Choosing a preset replaces the name and all options at once, while editing an input sets a
 * single option. Both act on the live value, fetched again at the time of the event.
 */
#include <algorithm>

#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "game/objects/ParticleEmitterPreset.h"
#include "game/systems/custom/ParticleEmitterSystem.h"
#include "game/views/valueEditors/ListWidgetRows.h"
#include "game/views/valueEditors/ParticleEmitterPresetValueEditor.h"
#include "platform/reflect/NumberText.h"

namespace game::views::valueEditors {

using brenvale::views::valueEditors::NameValuePair;
using objects::ParticleEmitterPreset;
using systems::custom::ParticleEmitterSystem;

ParticleEmitterPresetValueEditor::ParticleEmitterPresetValueEditor(const NameValuePair& pair, double width)
    : Editor(pair, width) {
    const auto preset = heldValue<ParticleEmitterPreset>();
    // A value that carries only a name is completed here with the options of that preset. This
    // changes the held value during construction, without reporting an edit.
    if (!preset->options || preset->options->empty())
        preset->options = ParticleEmitterSystem::generatePresetOptions(preset->name);
    auto presets = addCombo(brenvale::views::valueEditors::cachedChoices(
                                "particle_emitter_presetsLDS", [] { return ParticleEmitterSystem::presets; }),
                            preset->name, "-", half(), 0, width - half());
    presets->changeSignal.add(this, [this, combo = presets.get()] {
        const auto live = liveValue<ParticleEmitterPreset>();
        if (!live) return;
        live->name = combo->shownText();
        // The whole record is replaced, so options changed by hand under the former preset are
        // lost.
        live->options = ParticleEmitterSystem::generatePresetOptions(live->name);
        resizeSignal.dispatch();
    });

    std::vector<std::string> keys;
    for (const auto& [key, value] : *preset->options) keys.push_back(key);
    // Sorting gives the rows an order that does not depend on how the record stores its keys.
    std::sort(keys.begin(), keys.end());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const double top = rowTop(i);
        addLabel(keys[i], 15, top, half() - 15);
        auto option = addInput(preset->options->get(keys[i]).toText(), half(), top, width - half());
        // The key is copied into the handler, because the list of keys is gone once the
        // constructor returns.
        option->changeSignal.add(this, [this, key = keys[i], input = option.get()] {
            const auto live = liveValue<ParticleEmitterPreset>();
            if (!live || !live->options) return;
            // A cleared input counts as 0 and shows it, so the text and the stored option agree.
            if (input->text().empty()) input->setText("0");
            live->options->set(key, platform::reflect::textToNumber(input->text()));
            sendEdited();
        });
    }
    // There is no row for adding, so the height ends at the last option: three options give 80.
    height = rowTop(keys.size());
}

}  // namespace game::views::valueEditors
