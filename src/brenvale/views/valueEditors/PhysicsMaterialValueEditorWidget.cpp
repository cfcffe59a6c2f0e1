/*
 * Builds the material form and keeps three things in step: the live material, the input texts and
 * the marks that show which numbers deviate from the preset. Choosing a preset or editing a number
 * writes to the live material first, then runs compatibilityPass, then reports the edit. Saving
 * adds the inputs as a preset to the configuration, writes the materials file and loads it again,
 * so its last steps run in callbacks after saveAs has returned.
 */
#include <pugixml.hpp>

#include "brenvale/BrenApp.h"
#include "brenvale/objects/PhysicsMaterial.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/XMLOperations.h"
#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "brenvale/views/valueEditors/PhysicsMaterialValueEditor.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

using objects::PhysicsMaterial;
using objects::PhysicsMaterialData;
using platform::reflect::Record;

namespace {

constexpr const char* materialsFile = "config/physMaterials.xml";
// A material that is no longer its preset's.
constexpr const char* unnamedPreset = "material#";

// The position in the table below is also the index into labels_ and inputs_, so row 3 is density
// in all three.
struct Number {
    const char* key;
    double PhysicsMaterialData::*member;
};
constexpr std::array<Number, PhysicsMaterialValueEditor::numbers> formNumbers{
    {{"elasticity", &PhysicsMaterialData::elasticity},
     {"dynamicFriction", &PhysicsMaterialData::dynamicFriction},
     {"staticFriction", &PhysicsMaterialData::staticFriction},
     {"density", &PhysicsMaterialData::density},
     {"rollingFriction", &PhysicsMaterialData::rollingFriction}}};

// Turns a missing configuration into a WidgetError instead of a null dereference.
utils::GameConfig& config() {
    if (!BrenApp::config) throw WidgetError("no configuration");
    return *BrenApp::config;
}

// Null for an unknown name or an entry that is not a record. The pointer leads into the
// configuration, so it is looked up anew for each use.
const Record* presetNamed(const std::string& name) {
    const Value* preset = config().materialPrefabs->find(name);
    return preset && preset->isRecord() ? &preset->record() : nullptr;
}

}  // namespace

PhysicsMaterialValueEditor::PhysicsMaterialValueEditor(const NameValuePair& pair, double width)
    : Editor(pair, width) {
    const auto material = heldValue<PhysicsMaterial>();
    if (!material->data) throw WidgetError(pair.name + " has no numbers");
    // A material of the collider's own, named after no preset, shows the kit's sign for no choice.
    presets_ = addCombo(labelsOf(config().materialPrefabsLDS), material->prefab,
                        material->prefab.empty() ? "-" : material->prefab, half(), 0, width - half());
    // The prompt stands for the value's preset: the combo chooses only when the user picks one.
    presets_->select(platform::ui::ComboBox::none);
    for (std::size_t i = 0; i < numbers; ++i) {
        // The rows start at 20, 35, 50, 65 and 80, between the chooser at 0 and the save button at
        // 97.
        const double top = 20 + 15 * double(i);
        labels_[i] = addLabel(formNumbers[i].key, 15, top, half() - 15);
        inputs_[i] = addInput(platform::reflect::numberToText((*material->data).*formNumbers[i].member),
                              half(), top, width - half());
        // The live material is fetched at each change instead of capturing the one shown at
        // construction, so the edit reaches the object the field holds by then.
        inputs_[i]->changeSignal.add(this, [this, i] {
            const auto live = liveValue<PhysicsMaterial>();
            if (!live || !live->data) return;
            (*live->data).*formNumbers[i].member = platform::reflect::textToNumber(inputs_[i]->text());
            compatibilityPass();
            sendEdited();
        });
    }
    addButton("save as", 15, 97, half() - 20, 18)->clickSignal.add(this, [this] { saveAs(); });
    presetName_ =
        addInput(material->prefab.empty() ? unnamedPreset : material->prefab, half(), 100, width - half());
    presets_->changeSignal.add(this, [this] {
        const auto live = liveValue<PhysicsMaterial>();
        const std::string chosen = presets_->shownText();
        const Record* preset = presetNamed(chosen);
        // Nothing has been changed yet at this point, so a name without a preset leaves the
        // material and the form as they were.
        if (!live || !live->data || !preset) return;
        // The name must be set before compatibilityPass, which finds the preset through the live
        // material's prefab.
        live->prefab = chosen;
        presets_->prompt = chosen;
        for (std::size_t i = 0; i < numbers; ++i) {
            const Value number = preset->get(formNumbers[i].key);
            inputs_[i]->setText(number.toText());
            (*live->data).*formNumbers[i].member = number.toNumber();
        }
        // The inputs now hold the preset's own texts, so this pass is expected to clear the marks
        // and show the chosen name for saving.
        compatibilityPass();
        sendEdited();
    });
    // Runs once labels_, inputs_ and presetName_ exist, because it uses all three; a material that
    // already deviates from its preset opens with its marks set.
    compatibilityPass();
    height = 125;
}

// Compares the input texts, not the live numbers, with the preset. A material whose name is no
// preset returns early and keeps its marks and save name unchanged.
void PhysicsMaterialValueEditor::compatibilityPass() {
    const auto material = liveValue<PhysicsMaterial>();
    if (!material) return;
    const Record* preset = presetNamed(material->prefab);
    if (!preset) return;
    bool differs = false;
    for (std::size_t i = 0; i < numbers; ++i) {
        // The comparison is loose because the input side is text while the preset may hold a
        // number.
        const bool own = !Value(inputs_[i]->text()).looseEquals(preset->get(formNumbers[i].key));
        labels_[i]->marked = own;
        differs = differs || own;
    }
    // After density of a 'rock' material is edited the name reads "material#"; typing the preset's
    // density back restores "rock".
    presetName_->setText(differs ? unnamedPreset : material->prefab);
}

void PhysicsMaterialValueEditor::saveAs() {
    const std::string name = presetName_->text();
    auto preset = std::make_shared<Record>();
    for (std::size_t i = 0; i < numbers; ++i)
        preset->set(formNumbers[i].key, platform::reflect::textToNumber(inputs_[i]->text()));
    // The preset enters the configuration before serializeMaterials, which builds the document
    // from what the configuration holds.
    config().materialPrefabs->set(name, preset);
    const auto document = config().serializeMaterials();
    // The widget may be gone when the save and the load complete.
    const auto self = std::weak_ptr<platform::ui::Control>(weak_from_this());
    utils::XMLOperations::saveXML(materialsFile, *document, [this, self, name](const std::string&) {
        if (self.expired()) return;
        // The material takes the new name only once the save has called back, and name was
        // captured by value because the input may have changed meanwhile.
        if (const auto live = liveValue<PhysicsMaterial>()) live->prefab = name;
        utils::XMLOperations::loadXML(materialsFile, [this, self](const pugi::xml_document& loaded) {
            auto copy = std::make_shared<pugi::xml_document>();
            // A pugixml document cannot be copied by construction, and the loaded one is only lent
            // to this callback, so its tree is cloned into a document the configuration can keep.
            copy->reset(loaded);
            config().replaceMaterials(std::move(copy));
            // The configuration is updated even if the widget has gone during the load; only the
            // resize signal needs the widget.
            if (!self.expired()) resizeSignal.dispatch();
        });
    });
}

}  // namespace brenvale::views::valueEditors
