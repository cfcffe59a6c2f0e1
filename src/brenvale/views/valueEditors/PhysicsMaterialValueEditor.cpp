/*
 * Writes a physics material as a preset name plus the numbers that deviate from that preset, and
 * rebuilds it from such text. Both directions look the preset up in the current configuration, so
 * a number left out of the text follows the preset as it stands at reading time. Copying and
 * setting transfer the numbers themselves, so two fields do not end up sharing one data object.
 */
#include "brenvale/views/valueEditors/PhysicsMaterialValueEditor.h"

#include <memory>
#include <stdexcept>

#include "brenvale/BrenApp.h"
#include "brenvale/objects/PhysicsMaterial.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"
#include "platform/reflect/Record.h"

namespace brenvale::views::valueEditors {

using objects::PhysicsMaterial;
using objects::PhysicsMaterialData;
using platform::reflect::Record;

namespace {

// Ties a number's key in the text and in the preset record to its data member, so writing and
// reading loop over the same table.
struct Number {
    const char* key;
    double PhysicsMaterialData::*member;
};

// In the order they are written.
constexpr Number kNumbers[] = {{"elasticity", &PhysicsMaterialData::elasticity},
                               {"dynamicFriction", &PhysicsMaterialData::dynamicFriction},
                               {"staticFriction", &PhysicsMaterialData::staticFriction},
                               {"density", &PhysicsMaterialData::density},
                               {"rollingFriction", &PhysicsMaterialData::rollingFriction}};

// The configuration's preset of that name, or nullptr.
const Record* presetOf(const std::string& name) {
    // The returned pointer leads into the configuration's own presets; use it within the call and
    // do not store it.
    const auto& config = BrenApp::config;
    if (!config || !config->materialPrefabs) return nullptr;
    const Value* preset = config->materialPrefabs->find(name);
    return preset != nullptr && preset->isRecord() ? &preset->record() : nullptr;
}

// Builds a separate material and assigns the numbers into the data object that a new
// PhysicsMaterial is expected to bring along.
Value materialWith(const std::string& prefab, const PhysicsMaterialData& data) {
    auto material = std::make_shared<PhysicsMaterial>();
    material->prefab = prefab;
    *material->data = data;
    return material;
}

// A material without data reads as one with default numbers. The reference may lead into the
// material, so it must not outlive it.
const PhysicsMaterialData& dataOf(const PhysicsMaterial& material) {
    static const PhysicsMaterialData fresh;
    return material.data ? *material.data : fresh;
}

}  // namespace

std::string PhysicsMaterialValueEditor::serialize(const std::string& name, const Value& value) {
    const auto material = value.objectAs<PhysicsMaterial>();
    if (!material) return {};
    const Record* preset = presetOf(material->prefab);
    const PhysicsMaterialData& data = dataOf(*material);
    std::string text = "{prefab:'" + material->prefab + "'";
    for (const Number& number : kNumbers) {
        const double own = data.*number.member;
        // With a preset dynamicFriction of 0.3 and an own value of 0.5, ", dynamicFriction:0.5" is
        // added; an own value of 0.3 adds nothing. A NaN equals no preset number, so it is
        // written.
        if (preset != nullptr && preset->get(number.key).toNumber() == own) continue;
        text += std::string(", ") + number.key + ":" + platform::reflect::numberToText(own);
    }
    return attributeText(name, text + "}");
}

Value PhysicsMaterialValueEditor::deserialize(const std::string& text) {
    const Value parsed = utils::DataOperations::stringToObject(text);
    const Record& record = parsed.record();
    const Value* prefabValue = record.find("prefab");
    // A missing or empty prefab entry gives an empty name, which normally finds no preset, so the
    // text must then carry all five numbers.
    const std::string prefab = prefabValue != nullptr && !prefabValue->isNone() ? prefabValue->toText() : "";
    const Record* preset = presetOf(prefab);
    PhysicsMaterialData data;
    for (const Number& number : kNumbers) {
        // A number in the text wins over the preset's, which is what lets serialize write only the
        // differences.
        if (const Value* given = record.find(number.key))
            data.*number.member = given->toNumber();
        else if (preset != nullptr)
            data.*number.member = preset->get(number.key).toNumber();
        else
            throw std::invalid_argument(std::string("material without preset lacks ") + number.key);
    }
    return materialWith(prefab, data);
}

Value PhysicsMaterialValueEditor::copy(const Value& value) {
    const auto material = value.objectAs<PhysicsMaterial>();
    return material ? materialWith(material->prefab, dataOf(*material)) : Value();
}

bool PhysicsMaterialValueEditor::compare(const Value& a, const Value& b) {
    const auto left = a.objectAs<PhysicsMaterial>();
    const auto right = b.objectAs<PhysicsMaterial>();
    // The name counts too: equal numbers under different preset names are different materials. An
    // absent material equals nothing, not even another absent one.
    return left && right && left->prefab == right->prefab && dataOf(*left) == dataOf(*right);
}

void PhysicsMaterialValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    const auto from = source.objectAs<PhysicsMaterial>();
    if (!from) return;
    const auto held = platform::reflect::getField(target, field).objectAs<PhysicsMaterial>();
    if (!held) {
        // The field gets a copy, so later edits of the target do not reach the source.
        platform::reflect::setField(target, field, copy(source));
        return;
    }
    // The shapes built from the held material keep pointing at the same numbers.
    held->prefab = from->prefab;
    // New data is made only when the held material has none; otherwise the existing object is
    // overwritten in place.
    if (!held->data) held->data = std::make_shared<PhysicsMaterialData>();
    *held->data = dataOf(*from);
}

}  // namespace brenvale::views::valueEditors
