#pragma once

#include <memory>

#include "platform/reflect/Object.h"

namespace brenvale::views {
class EditorView;
class PrefabsView;
}  // namespace brenvale::views

namespace brenvale::components {

// The rectangle of the editor's panel beside the render area, in stage pixels, and the two windows
// the editor system builds on it. Never written to documents.
class EditorPanel : public platform::reflect::Object {
    BV_REFLECT(EditorPanel)
public:
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Run-time: the windows while the panel's entity is in the editor's engine.
    std::shared_ptr<views::EditorView> view;
    std::shared_ptr<views::PrefabsView> prefabs;
};

}  // namespace brenvale::components
