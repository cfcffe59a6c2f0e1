#include "brenvale/views/ComponentInspectorView.h"

#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "platform/ui/Button.h"

namespace brenvale::views {

namespace {

std::string withoutPackage(const std::string& className) {
    const auto at = className.rfind("::");
    return at == std::string::npos ? className : className.substr(at + 2);
}

bool kept(const platform::reflect::ClassInfo& cls) {
    return &cls == &components::SpriteRenderer::staticClass() ||
           &cls == &components::Transform::staticClass() ||
           &cls == &components::EditorProperties::staticClass();
}

}  // namespace

ComponentInspectorView::ComponentInspectorView(std::shared_ptr<platform::ecs::Entity>,
                                               std::shared_ptr<platform::reflect::Object> component, double w,
                                               platform::ui::Colour titleColour)
    : component_(std::move(component)) {
    width = w;
    titleBar = std::make_shared<platform::ui::Label>();
    titleBar->setSize(w, titleBarHeight);
    titleBar->background = titleColour;
    addChild(titleBar);
    const platform::reflect::ClassInfo& cls = component_->classInfo();
    titleLabel = std::make_shared<platform::ui::Label>(withoutPackage(cls.name()));
    titleLabel->textColour = 0x000000;
    titleLabel->move(2, 2);
    titleLabel->setSize(w - 4, 15);
    if (!kept(cls)) {
        auto remove = std::make_shared<platform::ui::Button>("-");
        remove->move(4, 2);
        remove->setSize(16, 16);
        remove->clickSignal.add(this, [this, &cls] { removeComponentSignal.dispatch(&cls); });
        addChild(remove);
        removeButton_ = remove;
        titleLabel->move(20, 2);
    }
    addChild(titleLabel);
    height = titleBarHeight + 4;
}

void ComponentInspectorView::dispose() {
    removeComponentSignal.removeAll();
    resizeSignal.removeAll();
}

}  // namespace brenvale::views
