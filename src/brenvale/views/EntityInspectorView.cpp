/*
 * Lays out one entity's inspector: name, delete button, prefab row, component chooser and a stack
 * of component panels. The constructor builds the fixed upper part once, and update() rebuilds the
 * whole stack from the entity's current components. Adding or removing a component changes the
 * entity, drops its Prefab component and dispatches componentsUpdatedSignal, but does not rebuild
 * the panels itself. A panel that changes height leads to update(), which ends with
 * entityUpdatedSignal.
 */
#include "brenvale/views/EntityInspectorView.h"

#include <algorithm>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/views/ComponentInspectorView.h"
#include "brenvale/views/PrefabValueEditor.h"

namespace brenvale::views {

using platform::reflect::ClassInfo;
using platform::reflect::Object;

namespace {

constexpr platform::ui::Colour kKeptTitleColour = 0xCCCCCC;
// The height of the first closing spacer, so that the last panel scrolls fully into view.
constexpr double kSpacerHeight = 20;
constexpr double kLastSpacerHeight = 200;

// Also serves as the sort key in update(), so "b::Alpha" comes before "a::Zeta".
std::string withoutPackage(const std::string& className) {
    const auto at = className.rfind("::");
    return at == std::string::npos ? className : className.substr(at + 2);
}

// The entity's name, or its id where it has no name of its own.
std::string shownName(const platform::ecs::Entity& entity) {
    if (!entity.name.empty()) return entity.name;
    const auto properties = entity.get<components::EditorProperties>();
    return properties ? properties->id : std::string();
}

}  // namespace

EntityInspectorView::EntityInspectorView(EntityPtr entity, double w, double h) : entity_(std::move(entity)) {
    setSize(w, h - 42);
    page_ = std::make_shared<platform::ui::Panel>();
    page_->width = w - 12;
    content = page_;

    nameLabel = std::make_shared<platform::ui::Label>("Entity: " + shownName(*entity_));
    nameLabel->move(21, 2);
    page_->addChild(nameLabel);
    auto remove = std::make_shared<platform::ui::Button>("-");
    remove->move(0, 3);
    remove->setSize(16, 16);
    remove->clickSignal.add(this, [this] { deleteEntitySignal.dispatch(entity_); });
    page_->addChild(remove);

    prefabRow = std::make_shared<PrefabValueEditor>(page_->width, entity_->get<components::Prefab>());
    prefabRow->move(0, 20);
    prefabRow->saveSignal.add(this, [this](const std::string& name, int32_t precache) {
        BrenApp::prefabManager->rewrite(*entity_, name, precache);
    });
    prefabRow->removeSignal.add(this, [](const std::string& name) {
        // A name without a template ends here, so save() runs only after a removal.
        if (!BrenApp::prefabManager->templateOf(name)) return;
        BrenApp::prefabManager->remove(name);
        BrenApp::prefabManager->save();
    });
    page_->addChild(prefabRow);

    chooser = std::make_shared<platform::ui::ComboBox>();
    chooser->prompt = "add component";
    chooser->move(5, 40);
    chooser->width = page_->width - 15;
    std::vector<std::string> labels;
    // Labels and choices_ are filled in step, so the index chosen in the box is also the index
    // into choices_.
    for (const auto& item : utils::DataOperations::generateComponentsLDS(*entity_)) {
        labels.push_back(item.label);
        choices_.push_back(item.data);
    }
    chooser->setItems(std::move(labels));
    // Connected after setItems(), so that filling the box cannot add a component.
    chooser->changeSignal.add(this, [this] { addComponent(chooser->selectedIndex()); });
    page_->addChild(chooser);

    stack_ = std::make_shared<platform::ui::VBox>();
    stack_->move(0, stackTop);
    page_->addChild(stack_);
    // Needs page_ and stack_ in place, so it comes last.
    update();
}

void EntityInspectorView::addComponent(int index) {
    // With five choices, indices 0 to 4 pass; others, such as an empty selection, are dropped.
    if (index < 0 || index >= static_cast<int>(choices_.size())) return;
    chooser->select(platform::ui::ComboBox::none);
    auto component = choices_[static_cast<std::size_t>(index)]->create();
    if (!component) return;
    entity_->add(std::move(component));
    // Without its Prefab the entity has no template to compare with, so field lists built from now
    // on show no differences.
    entity_->remove<components::Prefab>();
    componentsUpdatedSignal.dispatch();
}

void EntityInspectorView::removeComponent(const ClassInfo* cls) {
    // The panel that asked is still in the stack after this; it goes when a listener has the
    // inspector updated or replaced.
    entity_->remove(*cls);
    entity_->remove<components::Prefab>();
    componentsUpdatedSignal.dispatch();
}

// Panels lose this view's listeners before they are disposed. The stack is emptied as a whole
// because it also holds the spacers, which are not in panels_.
void EntityInspectorView::disposePanels() {
    for (const auto& panel : panels_) {
        panel->removeComponentSignal.remove(this);
        panel->resizeSignal.remove(this);
        panel->dispose();
    }
    panels_.clear();
    stack_->removeAllChildren();
}

void EntityInspectorView::update() {
    disposePanels();
    // A copy is sorted, so the entity's own component order stays as it is. The stable sort keeps
    // that order for classes whose bare names are equal.
    std::vector<std::shared_ptr<Object>> components(entity_->components().begin(),
                                                    entity_->components().end());
    std::stable_sort(components.begin(), components.end(), [](const auto& a, const auto& b) {
        return withoutPackage(a->classInfo().name()) < withoutPackage(b->classInfo().name());
    });
    const auto panel = [&](const std::shared_ptr<Object>& component, platform::ui::Colour colour) {
        auto view = std::make_shared<ComponentInspectorView>(entity_, component, page_->width, colour);
        view->removeComponentSignal.add(this, [this](const ClassInfo* cls) { removeComponent(cls); });
        view->resizeSignal.add(this, [this] { update(); });
        stack_->addChild(view);
        panels_.push_back(std::move(view));
    };
    // These panels come first, in this order and whatever their names; a class the entity lacks is
    // skipped. The set must match kept() in ComponentInspectorView.cpp, which withholds the "-"
    // button from the same three classes.
    const ClassInfo* kept[] = {&components::EditorProperties::staticClass(),
                               &components::SpriteRenderer::staticClass(),
                               &components::Transform::staticClass()};
    for (const ClassInfo* cls : kept)
        if (const auto component = entity_->get(*cls)) panel(component, kKeptTitleColour);
    for (const auto& component : components) {
        const ClassInfo* cls = &component->classInfo();
        // Prefab has its own row above the stack, and the kept classes already have their panels.
        if (cls == &components::Prefab::staticClass() ||
            std::find(std::begin(kept), std::end(kept), cls) != std::end(kept))
            continue;
        panel(component, ComponentInspectorView::defaultTitleColour);
    }
    for (const double spacer : {kSpacerHeight, kLastSpacerHeight}) {
        auto gap = std::make_shared<platform::ui::Panel>();
        gap->setSize(page_->width, spacer);
        stack_->addChild(gap);
    }
    // The stack must be laid out before its height is read for the page. With a stack 500 high,
    // the page becomes stackTop + 500.
    stack_->layout();
    page_->height = stackTop + stack_->height;
    entityUpdatedSignal.dispatch();
}

// Undoes the panels and the prefab row's listeners; listeners on this inspector's own signals are
// left for their owner to remove.
void EntityInspectorView::dispose() {
    disposePanels();
    prefabRow->saveSignal.remove(this);
    prefabRow->removeSignal.remove(this);
}

}  // namespace brenvale::views
