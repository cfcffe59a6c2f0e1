/*
 * Runs the toolbar and swaps the entity and camera inspectors. Toolbar clicks other than the
 * inspector toggle go out as signals, and the entity inspector's own signals are relayed or turned
 * into a new selection drawing. The selected entity is remembered even while inspectors are
 * hidden, so the toggle can open one for it later. bShowInspector decides whether a new selection
 * builds an inspector at once.
 */
#include "brenvale/views/EditorView.h"

#include "brenvale/views/EditorInspectorView.h"
#include "brenvale/views/EntityInspectorView.h"

namespace brenvale::views {

namespace {
// The toggle's width: the kit sizes a button without width to its caption only while drawing.
constexpr double kToggleWidth = 110;
}  // namespace

EditorView::EditorView() = default;

// May follow an explicit dispose(), because removeEntityInspector() returns when there is no
// inspector.
EditorView::~EditorView() {
    dispose();
}

std::shared_ptr<platform::ui::Button> EditorView::button(const char* label, double x, double y, double w,
                                                         platform::ecs::Signal<>& signal) {
    auto b = std::make_shared<platform::ui::Button>(label);
    b->move(x, y);
    b->width = w;
    // The handler keeps a reference to the signal, which must therefore outlive the button;
    // update() passes members of this view.
    b->clickSignal.add(this, [&signal] { signal.dispatch(); });
    addChild(b);
    return b;
}

// Each button is tested on its own, so repeated calls add no duplicates. Positions use the width
// at creation, so it has to be set before the first call: a width of 300 puts "+" at 285, "U" at
// 270 and the toggle at 95.
void EditorView::update() {
    if (!clearButton) clearButton = button("Clear", 0, 0, 35, clearSignal);
    if (!saveButton) saveButton = button("Save", 35, 0, 35, saveSignal);
    if (!loadButton) loadButton = button("Load", 70, 0, 35, loadSignal);
    if (!testButton) testButton = button("Test", 105, 0, 35, testSignal);
    if (!newEntityButton) newEntityButton = button("+", width - 15, 0, 15, newEntitySignal);
    if (!updateResourcesButton) updateResourcesButton = button("U", width - 30, 0, 15, updateResourcesSignal);
    if (!toggleInspectorButton) {
        toggleInspectorButton = std::make_shared<platform::ui::Button>("toggle inspector");
        toggleInspectorButton->move(width / 2 - kToggleWidth / 2, 20);
        toggleInspectorButton->width = kToggleWidth;
        toggleInspectorButton->clickSignal.add(this, [this] { toggleInspectorHandler(); });
        addChild(toggleInspectorButton);
    }
}

void EditorView::showEntityHandler(const EntityPtr& shown) {
    removeEntityInspector();
    entity = nullptr;
    removeCameraInspector();
    if (shown) {
        entity = shown;
        if (bShowInspector) buildEntityInspector();
    } else if (bShowInspector) {
        buildCameraInspector();
    }
    // Comes last, so that the selection drawn is that of the inspector just built, or none.
    updateEntityHandler();
}

void EditorView::updateEntityHandler() {
    drawSelectionSignal.dispatch(entityInspector ? entityInspector->entity() : nullptr);
}

void EditorView::updateCameraHandler() {
    if (editorInspector) editorInspector->handleCameraUpdate();
}

void EditorView::toggleInspectorHandler() {
    bShowInspector = !bShowInspector;
    // With an entity selected, the presence of its inspector decides what happens; the flipped
    // flag counts for the next showEntityHandler().
    if (entity) {
        if (entityInspector)
            removeEntityInspector();
        else
            buildEntityInspector();
        return;
    }
    if (editorInspector) {
        removeCameraInspector();
        return;
    }
    if (bShowInspector) buildCameraInspector();
    updateEntityHandler();
}

void EditorView::buildEntityInspector() {
    // The constructor already dispatches entityUpdatedSignal, before this view listens.
    // showEntityHandler() therefore calls updateEntityHandler() itself.
    entityInspector = std::make_shared<EntityInspectorView>(entity, width, height);
    entityInspector->move(0, inspectorTop);
    entityInspector->deleteEntitySignal.add(this, [this](const EntityPtr& e) { deleteRequest(e); });
    entityInspector->componentsUpdatedSignal.add(this, [this] { updateEntitySignal.dispatch(); });
    entityInspector->entityUpdatedSignal.add(this, [this] { updateEntityHandler(); });
    addChild(entityInspector);
}

void EditorView::removeEntityInspector() {
    if (!entityInspector) return;
    // Moving the pointer out empties the member at once, while the local keeps the inspector alive
    // until its listeners are gone and it is disposed.
    const auto inspector = std::move(entityInspector);
    removeChild(*inspector);
    inspector->deleteEntitySignal.remove(this);
    inspector->componentsUpdatedSignal.remove(this);
    inspector->entityUpdatedSignal.remove(this);
    inspector->dispose();
}

void EditorView::buildCameraInspector() {
    editorInspector = std::make_shared<EditorInspectorView>(width, height);
    editorInspector->move(0, inspectorTop);
    addChild(editorInspector);
}

void EditorView::removeCameraInspector() {
    if (!editorInspector) return;
    const auto inspector = std::move(editorInspector);
    removeChild(*inspector);
    inspector->dispose();
}

void EditorView::deleteRequest(const EntityPtr& deleted) {
    // Inspector and selection are cleared before the removal is announced, so that listeners find
    // neither still set here.
    removeEntityInspector();
    entity = nullptr;
    removeEntitySignal.dispatch(deleted);
}

void EditorView::dispose() {
    removeEntityInspector();
}

}  // namespace brenvale::views
