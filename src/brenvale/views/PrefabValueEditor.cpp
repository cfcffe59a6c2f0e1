/*
 * Lays out the row once and then lets the name text drive it: each edit decides whether the name
 * is usable and whether it is already in use, and from that sets the label's colours, the save
 * caption and which buttons are enabled. The buttons change no template themselves. They send the
 * texts of that moment through saveSignal and removeSignal, and the listeners act on them.
 */
#include "brenvale/views/PrefabValueEditor.h"

#include <cctype>
#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/utils/PrefabManager.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views {

PrefabValueEditor::PrefabValueEditor(double w, std::shared_ptr<components::Prefab> prefab)
    : prefab_(std::move(prefab)) {
    setSize(w, rowHeight);
    removeButton = std::make_shared<platform::ui::Button>("-");
    removeButton->setSize(15, 15);
    removeButton->clickSignal.add(this, [this] { removeSignal.dispatch(nameInput->text()); });
    addChild(removeButton);
    label = std::make_shared<platform::ui::Label>("prefab ");
    label->move(15, 0);
    label->setSize(37, 15);
    addChild(label);
    nameInput = std::make_shared<platform::ui::TextInput>(prefab_ ? prefab_->name : "#");
    nameInput->move(52, 0);
    nameInput->width = 100;
    nameInput->changeSignal.add(this, [this] { onNameChange(); });
    addChild(nameInput);
    precacheInput =
        std::make_shared<platform::ui::TextInput>(prefab_ ? std::to_string(prefab_->precache) : "10");
    precacheInput->move(w - 96, 0);
    precacheInput->width = 30;
    addChild(precacheInput);
    saveButton = std::make_shared<platform::ui::Button>("save");
    saveButton->move(w - 64, 0);
    saveButton->setSize(54, 16);
    // The precache text is not checked while typing but converted on the click: "12.7" is sent as
    // 12 and "abc" as 0.
    saveButton->clickSignal.add(
        this, [this] { saveSignal.dispatch(nameInput->text(), precacheOf(precacheInput->text())); });
    addChild(saveButton);
    // Needs all the widgets above to exist. The initial name was set before the listener was
    // attached, so without this call the colours and buttons would not match it until the first
    // edit.
    onNameChange();
}

int32_t PrefabValueEditor::precacheOf(const std::string& text) {
    return platform::reflect::toInt32(platform::reflect::textToNumber(text));
}

bool PrefabValueEditor::badName(const std::string& name) {
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // have outside ASCII.
    if (name.empty() || name == "#" || std::isdigit(static_cast<unsigned char>(name.front()))) return true;
    // An integer's text survives the trip to a number and back. "-5" gives -5 and "-5" again, so
    // it is bad; "-x" gives 0, and "0" differs from it, so it passes.
    return name == std::to_string(platform::reflect::toInt32(platform::reflect::textToNumber(name)));
}

void PrefabValueEditor::onNameChange() {
    const std::string& name = nameInput->text();
    removeButton->enabled = prefab_ && name == prefab_->name;
    if (badName(name)) {
        label->textColour = 0x000000;
        label->background = 0xFF00FF;
        saveButton->label = "bad name";
        saveButton->enabled = false;
        return;
    }
    saveButton->enabled = true;
    // The component's own name counts as taken even when the manager has no template for it.
    const bool taken = (prefab_ && name == prefab_->name) ||
                       (BrenApp::prefabManager && BrenApp::prefabManager->templateOf(name));
    label->textColour = taken ? 0xFFFFFF : 0x000000;
    label->background = taken ? 0xFF0000 : 0xFFFFFF;
    saveButton->label = taken ? "! rewrite !" : "save";
}

}  // namespace brenvale::views
