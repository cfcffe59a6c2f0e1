#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/views/valueEditors/Editor.h"
#include "platform/ui/ComboBox.h"

namespace brenvale::views::valueEditors {

// A widget of one combo box on its first line: the choices, with the value's current one selected, or
// "-" while the current one is not among them. A choice is handed to `apply`, then the widget sends
// edited (or, for a choice that changes other fields, resizeSignal).
class ChoiceEditor : public Editor {
public:
    enum class Reply { Edited, Resize };

    void dispose() override;

    std::shared_ptr<platform::ui::ComboBox> combo;

protected:
    using Editor::Editor;

    // The combo at comboX (half the width when negative), comboWidth wide (to the widget's right edge when
    // 0).
    void showChoices(std::vector<std::string> choices, const std::string& current,
                     std::function<void(const std::string&)> apply, Reply reply = Reply::Edited,
                     double comboX = -1, double comboWidth = 0);

private:
    std::function<void(const std::string&)> apply_;
    Reply reply_ = Reply::Edited;
};

}  // namespace brenvale::views::valueEditors
