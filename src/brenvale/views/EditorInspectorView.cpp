/*
 * Shows the position of the editor camera in two text fields and writes changes straight back to
 * its Transform. The camera is looked up once, in the constructor; handleCameraUpdate() carries
 * values the other way, from the Transform to the fields.
 */
#include "brenvale/views/EditorInspectorView.h"

#include "brenvale/BrenApp.h"
#include "brenvale/node/ViewportControlsNode.h"
#include "platform/reflect/NumberText.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace brenvale::views {

namespace {

std::shared_ptr<platform::ui::TextInput> field(platform::ui::Panel& content, const char* name, double y) {
    auto label = std::make_shared<platform::ui::Label>(name);
    label->move(10, y);
    content.addChild(label);
    auto input = std::make_shared<platform::ui::TextInput>();
    input->move(70, y);
    input->width = 100;
    content.addChild(input);
    return input;
}

}  // namespace

EditorInspectorView::EditorInspectorView(double w, double h) {
    setSize(w, h - 42);
    // Without an engine or a node in the list, camera stays null, and the handlers below then do
    // nothing.
    if (BrenApp::engine)
        if (const auto head = BrenApp::engine->getNodeList<node::ViewportControlsNode>()->head())
            camera = head->entity;
    auto panel = std::make_shared<platform::ui::Panel>();
    panel->setSize(w, 60);
    cameraX = field(*panel, "camera_x", 20);
    cameraY = field(*panel, "camera_y", 35);
    cameraX->changeSignal.add(this, [this] {
        // The Transform is fetched again at each change, so one replaced on the camera since is
        // still found.
        if (const auto t = camera ? camera->get<components::Transform>() : nullptr)
            t->x = platform::reflect::textToNumber(cameraX->text());
    });
    cameraY->changeSignal.add(this, [this] {
        if (const auto t = camera ? camera->get<components::Transform>() : nullptr)
            t->y = platform::reflect::textToNumber(cameraY->text());
    });
    content = panel;
    // Must follow the creation of both fields, as it writes to them.
    handleCameraUpdate();
}

void EditorInspectorView::handleCameraUpdate() {
    const auto t = camera ? camera->get<components::Transform>() : nullptr;
    if (!t) return;
    cameraX->setText(platform::reflect::numberToText(t->x));
    cameraY->setText(platform::reflect::numberToText(t->y));
}

}  // namespace brenvale::views
