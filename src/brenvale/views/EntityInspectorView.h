#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/VBox.h"

namespace brenvale::views {

class ComponentInspectorView;
class PrefabValueEditor;

// The editor's form for the selected entity: its name and a delete button, the prefab row, a chooser
// that adds a component, and a panel per component with a widget per field. Widgets change the live
// components at once.
class EntityInspectorView : public platform::ui::ScrollPane {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    static constexpr double stackTop = 62;

    EntityInspectorView(EntityPtr entity, double width, double height);

    const EntityPtr& entity() const { return entity_; }
    // Builds the component panels anew from the entity's components and values.
    void update();
    void dispose();

    // The components' panels from the top, in the order shown.
    const std::vector<std::shared_ptr<ComponentInspectorView>>& panels() const { return panels_; }
    std::shared_ptr<platform::ui::Label> nameLabel;
    std::shared_ptr<PrefabValueEditor> prefabRow;
    std::shared_ptr<platform::ui::ComboBox> chooser;

    platform::ecs::Signal<EntityPtr> deleteEntitySignal;
    platform::ecs::Signal<> componentsUpdatedSignal;
    platform::ecs::Signal<> entityUpdatedSignal;

private:
    void addComponent(int index);
    void removeComponent(const platform::reflect::ClassInfo* cls);
    void disposePanels();

    EntityPtr entity_;
    std::shared_ptr<platform::ui::Panel> page_;
    std::shared_ptr<platform::ui::VBox> stack_;
    std::vector<std::shared_ptr<ComponentInspectorView>> panels_;
    std::vector<const platform::reflect::ClassInfo*> choices_;
};

}  // namespace brenvale::views
