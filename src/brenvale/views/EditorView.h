#pragma once

#include <memory>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"

namespace brenvale::views {

class EditorInspectorView;
class EntityInspectorView;

// The editor window beside the render area: the toolbar (clear, save, load, test play, new entity,
// reload resources, inspector toggle) and below it one inspector at a time, the entity inspector
// for the single selection or, with nothing selected, the camera inspector. It only reports
// requests through its signals; the editor system connects them and tells it of every selection.
class EditorView : public platform::ui::Window {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    // Where the inspectors stand in the content area.
    static constexpr double inspectorTop = 40;

    EditorView();
    ~EditorView() override;

    // Makes the toolbar buttons that do not exist yet.
    void update();
    void showEntityHandler(const EntityPtr& entity);
    // Asks for the selection of the entity inspector's entity (none without one) to be drawn.
    void updateEntityHandler();
    // The camera inspector, when shown, reads the camera position again.
    void updateCameraHandler();
    void toggleInspectorHandler();
    void dispose();

    std::shared_ptr<platform::ui::Button> clearButton, saveButton, loadButton, testButton, newEntityButton,
        updateResourcesButton, toggleInspectorButton;
    std::shared_ptr<EntityInspectorView> entityInspector;
    std::shared_ptr<EditorInspectorView> editorInspector;
    bool bShowInspector = false;
    EntityPtr entity;

    platform::ecs::Signal<> clearSignal, saveSignal, saveAsSignal, loadSignal, testSignal, newEntitySignal,
        updateEntitySignal, updateResourcesSignal;
    platform::ecs::Signal<EntityPtr> drawSelectionSignal;
    platform::ecs::Signal<EntityPtr> removeEntitySignal;

private:
    std::shared_ptr<platform::ui::Button> button(const char* label, double x, double y, double width,
                                                 platform::ecs::Signal<>& signal);
    void buildEntityInspector();
    void removeEntityInspector();
    void buildCameraInspector();
    void removeCameraInspector();
    void deleteRequest(const EntityPtr& deleted);
};

}  // namespace brenvale::views
