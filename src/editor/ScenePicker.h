#pragma once

#include <memory>
#include <string>

#include "brenvale/utils/XMLOperations.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Window.h"

namespace editor {

// The editor's document picker: a window over the picture listing the scenes of the data folder and
// the program's own, a button each; a click loads that scene, "cancel" closes the window.
class ScenePicker {
public:
    explicit ScenePicker(platform::ui::Gui& gui) : gui_(gui) {}
    ~ScenePicker();
    ScenePicker(const ScenePicker&) = delete;
    ScenePicker& operator=(const ScenePicker&) = delete;

    // The scenes offered: the folder's documents outside "config", then the embedded scenes the folder
    // has no document of, each as "name.xml", sorted as text.
    static std::vector<std::string> scenes();

    void pick(brenvale::utils::XMLOperations::OnPicked onLoad,
              brenvale::utils::XMLOperations::OnCancel onCancel);
    const std::shared_ptr<platform::ui::Window>& window() const { return window_; }

private:
    void close();

    platform::ui::Gui& gui_;
    std::shared_ptr<platform::ui::Window> window_;
};

}  // namespace editor
