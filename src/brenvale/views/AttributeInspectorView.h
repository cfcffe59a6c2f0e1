#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"
#include "platform/ui/VBox.h"

namespace brenvale::views::valueEditors {
class Editor;
}

namespace brenvale::views {

// The value widgets of one component, a field each in name order, and for a Behaviour with a script
// the script's fields after them. A field whose value differs from the prefab template's is marked.
class AttributeInspectorView : public platform::ui::VBox {
public:
    // Between two widgets, so that the kit's rows do not touch.
    static constexpr double widgetSpacing = 4;

    // A Behaviour without its script object gets a new one of its key first, so that a script just
    // chosen lists its fields with their defaults.
    AttributeInspectorView(std::shared_ptr<platform::ecs::Entity> entity,
                           std::shared_ptr<platform::reflect::Object> component, double width);

    // Disposes and removes every widget and drops the listeners of resizeSignal.
    void dispose();

    const std::vector<std::shared_ptr<valueEditors::Editor>>& widgets() const { return widgets_; }
    // A widget's height changed: the list's own has been recomputed.
    platform::ecs::Signal<> resizeSignal;

private:
    void add(const std::shared_ptr<platform::reflect::Object>& holder,
             const std::shared_ptr<platform::reflect::Object>& counterpart);
    static void mark(valueEditors::Editor& widget);

    std::shared_ptr<platform::ecs::Entity> entity_;
    std::shared_ptr<platform::reflect::Object> component_;
    double widgetWidth_;
    std::vector<std::shared_ptr<valueEditors::Editor>> widgets_;
};

}  // namespace brenvale::views
