#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "brenvale/components/Prefab.h"
#include "platform/ecs/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextInput.h"

namespace brenvale::views {

// The entity inspector's prefab row: the name and precache count under which to save the entity as a
// prefab template, a save button whose caption says what saving would do, and a button that deletes
// the template of the name.
class PrefabValueEditor : public platform::ui::Panel {
public:
    static constexpr double rowHeight = 25;

    PrefabValueEditor(double width, std::shared_ptr<components::Prefab> prefab = nullptr);

    // Checks the name text and shows the verdict.
    void onNameChange();
    // The precache text as a whole number: the fraction cut off, 0 for what is no number.
    static int32_t precacheOf(const std::string& text);
    // A name the prefab document cannot stand for: "#", empty, beginning with a digit, or an integer's text.
    static bool badName(const std::string& name);

    std::shared_ptr<platform::ui::Button> removeButton;
    std::shared_ptr<platform::ui::Label> label;
    std::shared_ptr<platform::ui::TextInput> nameInput;
    std::shared_ptr<platform::ui::TextInput> precacheInput;
    std::shared_ptr<platform::ui::Button> saveButton;

    platform::ecs::Signal<std::string, int32_t> saveSignal;
    platform::ecs::Signal<std::string> removeSignal;

private:
    std::shared_ptr<components::Prefab> prefab_;
};

}  // namespace brenvale::views
