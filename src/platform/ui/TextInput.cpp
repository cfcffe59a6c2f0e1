#include "platform/ui/TextInput.h"

#include "platform/ui/ImGuiSupport.h"

#include <imgui_stdlib.h>

namespace platform::ui {

void TextInput::setText(std::string text) {
    text_ = std::move(text);
}

void TextInput::type(std::string text) {
    text_ = std::move(text);
    changeSignal.dispatch();
}

void TextInput::drawControl(Frame& frame, double left, double top) {
    placeItem(left, top, width);
    // While the input is active ImGui shows its own copy and writes it here only when the user edits.
    shown_ = text_;
    if (ImGui::InputText("##input", &shown_)) later(frame, [this, typed = shown_] { type(typed); });
}

}  // namespace platform::ui
