/*
 * Builds one component's panel from a title, an optional removal button and a field list, and
 * keeps the panel's height in step with that list. A click on the button only sends out the
 * component's class; whoever listens does the removing. When the list reports a new height, the
 * panel refits itself before it passes the report on.
 */
#include "brenvale/views/ComponentInspectorView.h"

#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/views/AttributeInspectorView.h"
#include "platform/ui/Button.h"

namespace brenvale::views {

namespace {

// The field list's inset from the panel's sides and from the title bar, and what the panel adds below.
constexpr double kFieldsInset = 5;
constexpr double kBelowFields = 20;

// Cuts after the last "::", so "a::b::Transform" gives "Transform"; a name without "::" comes back
// whole.
std::string withoutPackage(const std::string& className) {
    const auto at = className.rfind("::");
    return at == std::string::npos ? className : className.substr(at + 2);
}

// Compares class infos by address, so it matches exactly these three classes.
bool kept(const platform::reflect::ClassInfo& cls) {
    return &cls == &components::SpriteRenderer::staticClass() ||
           &cls == &components::Transform::staticClass() ||
           &cls == &components::EditorProperties::staticClass();
}

}  // namespace

ComponentInspectorView::ComponentInspectorView(std::shared_ptr<platform::ecs::Entity> entity,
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
        // The captured reference is to the class info itself, not to a local of the constructor,
        // so it still holds when the click comes.
        remove->clickSignal.add(this, [this, &cls] { removeComponentSignal.dispatch(&cls); });
        addChild(remove);
        removeButton_ = remove;
        // The button covers x from 4 to 20, so the title starts where it ends.
        titleLabel->move(20, 2);
    }
    addChild(titleLabel);
    fields = std::make_shared<AttributeInspectorView>(std::move(entity), component_, w - 2 * kFieldsInset);
    fields->move(kFieldsInset, titleBarHeight + kFieldsInset);
    fields->resizeSignal.add(this, [this] {
        fitToFields();
        resizeSignal.dispatch();
    });
    addChild(fields);
    fitToFields();
}

// A list 100 high gives 18 + 100 + 20 = 138. As the list starts at 23, 15 of the added 20 stay
// free below it.
void ComponentInspectorView::fitToFields() {
    height = titleBarHeight + fields->height + kBelowFields;
}

void ComponentInspectorView::dispose() {
    fields->resizeSignal.remove(this);
    fields->dispose();
    removeComponentSignal.removeAll();
    resizeSignal.removeAll();
}

}  // namespace brenvale::views
