/*
 * Turns a state's label and frame into record text and back, and copies, compares and assigns just
 * these two. Reading and copying both go through stateWith, so their results are always new
 * objects, while setTo prefers to write into the state the target already holds.
 */
#include "brenvale/views/valueEditors/AnimControllerStateValueEditor.h"

#include <memory>

#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/utils/DataOperations.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

using objects::AnimControllerState;

namespace {

// The rest of the state keeps its constructed values, so nothing of a running animation travels
// with a copy.
Value stateWith(std::string label, int32_t frame) {
    auto state = std::make_shared<AnimControllerState>();
    state->label = std::move(label);
    state->frame = frame;
    return state;
}

}  // namespace

std::string AnimControllerStateValueEditor::serialize(const std::string& name, const Value& value) {
    const auto state = value.objectAs<AnimControllerState>();
    if (!state) return {};
    return attributeText(name, "{label:'" + state->label + "', frame:" + std::to_string(state->frame) + "}");
}

// Always gives a state, never an absent value: a text that is no record gives an empty label at
// frame 0, and a missing entry leaves its own default.
Value AnimControllerStateValueEditor::deserialize(const std::string& text) {
    const Value parsed = utils::DataOperations::stringToObject(text);
    std::string label;
    int32_t frame = 0;
    if (parsed.isRecord()) {
        if (const Value* l = parsed.record().find("label")) label = l->toText();
        // An integer is taken as it is; other values go through a number, so 2.7 becomes frame 2.
        if (const Value* f = parsed.record().find("frame"))
            frame = f->isInt() ? f->asInt() : platform::reflect::toInt32(f->toNumber());
    }
    return stateWith(std::move(label), frame);
}

Value AnimControllerStateValueEditor::copy(const Value& value) {
    const auto state = value.objectAs<AnimControllerState>();
    return state ? stateWith(state->label, state->frame) : Value();
}

bool AnimControllerStateValueEditor::compare(const Value& a, const Value& b) {
    const auto left = a.objectAs<AnimControllerState>();
    const auto right = b.objectAs<AnimControllerState>();
    return left && right && left->label == right->label && left->frame == right->frame;
}

void AnimControllerStateValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    const auto from = source.objectAs<AnimControllerState>();
    if (!from) return;
    // Writing into the held object keeps its time and end signal, and whoever else holds that
    // object sees the new label and frame.
    if (const auto held = platform::reflect::getField(target, field).objectAs<AnimControllerState>()) {
        held->label = from->label;
        held->frame = from->frame;
    } else {
        // The target gets a state of its own. Sharing the source's object would let later edits of
        // one show up in the other.
        platform::reflect::setField(target, field, stateWith(from->label, from->frame));
    }
}

}  // namespace brenvale::views::valueEditors
