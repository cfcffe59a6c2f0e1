/*
 * Keeps a list of labels with one optional selection and draws it as a drop-down, whose choice is
 * applied after the pass.
 */
#include "platform/ui/ComboBox.h"

#include <algorithm>

#include "platform/ui/ImGuiSupport.h"

namespace platform::ui {

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    selected_ = none;
}

const std::string& ComboBox::shownText() const {
    // The index needs no check here: the methods that set it keep it inside the list or at none.
    return selected_ == none ? prompt : items_[std::size_t(selected_)];
}

void ComboBox::select(int index) {
    selected_ = index >= 0 && std::size_t(index) < items_.size() ? index : none;
}

void ComboBox::selectLabel(const std::string& label) {
    const auto found = std::find(items_.begin(), items_.end(), label);
    selected_ = found == items_.end() ? none : int(found - items_.begin());
}

void ComboBox::choose(int index) {
    if (index < 0 || std::size_t(index) >= items_.size()) return;
    selected_ = index;
    changeSignal.dispatch();
}

void ComboBox::drawControl(Frame& frame, double left, double top) {
    placeItem(left, top, width);
    // EndCombo may be called only when BeginCombo returned true, so a closed list leaves here.
    if (!ImGui::BeginCombo("##combo", shownText().c_str())) return;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The index as ID keeps items with equal labels apart.
        ImGui::PushID(int(i));
        if (ImGui::Selectable(items_[i].c_str(), int(i) == selected_))
            later(frame, [this, index = int(i)] { choose(index); });
        ImGui::PopID();
    }
    ImGui::EndCombo();
}

}  // namespace platform::ui
