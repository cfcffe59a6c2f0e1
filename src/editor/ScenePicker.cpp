/*
 * Merges two sources of scene names into one sorted list, shows a button for each and hands the
 * parsed document of the clicked one to the caller's callback. One window is open at most: pick()
 * closes the former one first, and the buttons and the destructor go through close() too.
 */
#include "editor/ScenePicker.h"

#include <algorithm>
#include <set>

#include "platform/host/EmbeddedFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollPane.h"

namespace editor {

using brenvale::utils::XMLOperations;

namespace {
constexpr std::string_view kEmbeddedScenes = "data/scenes/";
constexpr double kWidth = 240, kHeight = 400, kRow = 18;
}  // namespace

ScenePicker::~ScenePicker() {
    close();
}

std::vector<std::string> ScenePicker::scenes() {
    std::set<std::string> names;
    for (const auto& name : XMLOperations::documentFolder().list())
        if (!name.starts_with(platform::host::DocumentFolder::subfolder)) names.insert(name);
    // The prefix is cut off, so "data/scenes/a.xml" becomes "a.xml" and falls together in the set
    // with a folder document of that name.
    for (const auto& path : platform::host::EmbeddedFiles::list(kEmbeddedScenes))
        names.insert(path.substr(kEmbeddedScenes.size()));
    return {names.begin(), names.end()};
}

void ScenePicker::pick(XMLOperations::OnPicked onLoad, XMLOperations::OnCancel onCancel) {
    close();
    window_ = std::make_shared<platform::ui::Window>();
    window_->title = "Load a scene";
    window_->move(280, 40);
    window_->setSize(kWidth, kHeight);
    auto cancel = std::make_shared<platform::ui::Button>("cancel");
    cancel->width = 60;
    cancel->clickSignal.add(this, [this, onCancel] {
        close();
        if (onCancel) onCancel();
    });
    window_->addChild(cancel);
    auto list = std::make_shared<platform::ui::Panel>();
    double y = 0;
    for (const auto& name : scenes()) {
        auto row = std::make_shared<platform::ui::Button>(name);
        row->move(0, y);
        row->width = kWidth - 24;
        row->clickSignal.add(this, [this, name, onLoad] {
            close();
            // The folder's document first, else the program's own scene of that name.
            bool loaded = false;
            // The callback holds the locals by reference and loaded is read straight afterwards,
            // so this relies on loadXML() running it before it returns.
            XMLOperations::loadXML(name, [&](const pugi::xml_document& doc) {
                loaded = true;
                onLoad(doc, name);
            });
            if (loaded) return;
            const auto text = platform::host::EmbeddedFiles::find(std::string(kEmbeddedScenes) + name);
            pugi::xml_document doc;
            if (text && XMLOperations::parse(*text, doc)) onLoad(doc, name);
        });
        list->addChild(row);
        y += kRow;
    }
    // As tall as its rows: 20 scenes make 360, more than the pane's 358, and the list has to
    // scroll.
    list->setSize(kWidth - 14, y);
    auto pane = std::make_shared<platform::ui::ScrollPane>();
    pane->move(0, 22);
    pane->setSize(kWidth - 4, kHeight - 42);
    pane->content = list;
    window_->addChild(pane);
    gui_.addWindow(window_);
}

void ScenePicker::close() {
    if (!window_) return;
    gui_.removeWindow(*window_);
    window_.reset();
}

}  // namespace editor
