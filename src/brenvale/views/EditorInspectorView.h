#pragma once

#include <memory>

#include "platform/ui/ScrollPane.h"
#include "platform/ui/TextInput.h"

namespace platform::ecs {
class Entity;
}

namespace brenvale::views {

// The inspector shown while nothing is selected: the editor camera's position, which a change of
// either field sets at once.
class EditorInspectorView : public platform::ui::ScrollPane {
public:
    EditorInspectorView(double width, double height);

    // Both fields show the camera's position now.
    void handleCameraUpdate();
    void dispose() {}

    // The first editor camera of the engine when the inspector was built.
    std::shared_ptr<platform::ecs::Entity> camera;
    std::shared_ptr<platform::ui::TextInput> cameraX;
    std::shared_ptr<platform::ui::TextInput> cameraY;
};

}  // namespace brenvale::views
