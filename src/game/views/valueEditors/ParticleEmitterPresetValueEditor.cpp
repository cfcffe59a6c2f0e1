/*
 * Writes a preset as one record in braces and reads it back. The name travels under the key
 * "preset" beside the options, so that key is reserved in both directions. Copying and setting go
 * through assign, which gives the target an options record of its own.
 */
#include "game/views/valueEditors/ParticleEmitterPresetValueEditor.h"

#include "brenvale/utils/DataOperations.h"
#include "brenvale/views/valueEditors/ListCodec.h"
#include "game/objects/ParticleEmitterPreset.h"
#include "platform/reflect/NumberText.h"

namespace game::views::valueEditors {

using objects::ParticleEmitterPreset;
using Codec = brenvale::views::valueEditors::ListCodec<ParticleEmitterPreset>;

namespace {

void assign(ParticleEmitterPreset& to, const ParticleEmitterPreset& from) {
    to.name = from.name;
    // Cloning lets the copy's options be edited without changing the source. Null options become
    // an empty record, so the target's options are not null afterwards.
    to.options = from.options ? platform::reflect::cloneRecord(*from.options)
                              : std::make_shared<platform::reflect::Record>();
}

}  // namespace

std::string ParticleEmitterPresetValueEditor::serialize(const std::string& name, const Value& value) {
    const auto held = Codec::held(value);
    if (!held) return {};
    std::string text = "{preset:'" + held->name + "'";
    if (held->options)
        for (const auto& [key, option] : *held->options) {
            // The name already stands under this key, and deserialize would take a second one for
            // the name as well.
            if (key == "preset") continue;
            // Only the name is quoted. A preset named a with options x = 1 and y = 2 becomes
            // {preset:'a', x:1, y:2}, if the record yields x first.
            text +=
                ", " + key + ":" +
                (option.isNumeric() ? platform::reflect::numberToText(option.toNumber()) : option.toText());
        }
    return brenvale::views::valueEditors::attributeText(name, text + "}");
}

Value ParticleEmitterPresetValueEditor::deserialize(const std::string& text) {
    auto value = std::make_shared<ParticleEmitterPreset>();
    const Value record = brenvale::utils::DataOperations::stringToObject(text);
    for (const auto& [key, option] : record.record()) {
        // Text without this key leaves the name as the constructor set it. The other branch relies
        // on a new preset starting with a non-null options record.
        if (key == "preset")
            value->name = option.toText();
        else
            value->options->set(key, option);
    }
    return value;
}

Value ParticleEmitterPresetValueEditor::copy(const Value& value) {
    return Codec::copy(value, assign);
}

// Never equal, so the scene writer always writes the field and the inspector always marks it.
bool ParticleEmitterPresetValueEditor::compare(const Value&, const Value&) {
    return false;
}

void ParticleEmitterPresetValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    Codec::setTo(target, field, source, assign);
}

}  // namespace game::views::valueEditors
