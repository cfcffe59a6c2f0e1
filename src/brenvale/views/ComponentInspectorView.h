#pragma once

#include <memory>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace brenvale::views {

class AttributeInspectorView;

// One component's panel in the entity inspector: a title bar with the class name and, for a
// component the entity can lose, a "-" button that asks for its removal; under it the component's
// field list. The panel is as high as the list needs and says so when the list changes height.
class ComponentInspectorView : public platform::ui::Panel {
public:
    static constexpr platform::ui::Colour defaultTitleColour = 0xCCCCFF;
    static constexpr double titleBarHeight = 18;

    ComponentInspectorView(std::shared_ptr<platform::ecs::Entity> entity,
                           std::shared_ptr<platform::reflect::Object> component, double width,
                           platform::ui::Colour titleColour = defaultTitleColour);

    void dispose();

    std::shared_ptr<platform::ui::Label> titleLabel;
    std::shared_ptr<platform::ui::Label> titleBar;
    std::shared_ptr<AttributeInspectorView> fields;
    // No "-" for the components every edited entity keeps.
    bool removable() const { return removeButton_ != nullptr; }

    platform::ecs::Signal<const platform::reflect::ClassInfo*> removeComponentSignal;
    platform::ecs::Signal<> resizeSignal;

private:
    void fitToFields();

    std::shared_ptr<platform::reflect::Object> component_;
    std::shared_ptr<platform::ui::Control> removeButton_;
};

}  // namespace brenvale::views
