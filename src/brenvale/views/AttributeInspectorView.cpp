/*
 * Turns the reflected fields of a component into a column of value editors and keeps their prefab
 * highlighting current. The constructor looks up the same class in the prefab's template, then
 * add() runs for the component and, for a Behaviour with a script, again for the script object.
 * Each editor carries its field's holder and counterpart in a pair, which mark() compares at the
 * start and after an edit. A height change in an editor is laid out here first and then passed on
 * through resizeSignal.
 */
#include "brenvale/views/AttributeInspectorView.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/ComponentFields.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/NameValuePair.h"

namespace brenvale::views {

using platform::reflect::Object;
using utils::DataOperations;
using valueEditors::Editor;

namespace {

// The component of the same class in the template of the entity's prefab; null without a prefab,
// for a prefab that names no template, or a template without that class.
std::shared_ptr<Object> counterpartOf(const platform::ecs::Entity& entity, const Object& component) {
    const auto prefab = entity.get<components::Prefab>();
    if (!prefab || !BrenApp::prefabManager) return nullptr;
    const auto templ = BrenApp::prefabManager->templateOf(prefab->name);
    return templ ? templ->get(component.classInfo()) : nullptr;
}

}  // namespace

AttributeInspectorView::AttributeInspectorView(std::shared_ptr<platform::ecs::Entity> entity,
                                               std::shared_ptr<Object> component, double w)
    : entity_(std::move(entity)), component_(std::move(component)), widgetWidth_(w) {
    spacing = widgetSpacing;
    width = w;
    // The members are used here because the parameters were moved from in the initialiser list.
    add(component_, counterpartOf(*entity_, *component_));
    if (auto* behaviour = dynamic_cast<components::Behaviour*>(component_.get());
        behaviour && behaviour->scriptKey() != "none") {
        // An existing script object is kept, so its field values survive a rebuild of the list.
        // The second test is needed because no script may have come of the key.
        if (!behaviour->script_class())
            behaviour->setScriptClass(utils::ComponentFields::tryCreateScript(behaviour->scriptKey()));
        // Script fields have no counterpart: a template's script is never compared.
        if (behaviour->script_class()) add(behaviour->script_class(), nullptr);
    }
    layout();
}

void AttributeInspectorView::add(const std::shared_ptr<Object>& holder,
                                 const std::shared_ptr<Object>& counterpart) {
    // The field table is ordered by name as text, capitals before small letters.
    for (const auto& [name, type] : DataOperations::componentVariableTypes(*holder)) {
        const valueEditors::NameValuePair pair(name, platform::reflect::getField(*holder, name), holder, type,
                                               counterpart);
        auto widget = DataOperations::getVariableEditor(pair, widgetWidth_);
        // Layout runs before the dispatch, since listeners read this view's new height.
        widget->resizeSignal.add(this, [this] {
            layout();
            resizeSignal.dispatch();
        });
        widget->edited.add(this, [](Editor* edited) { mark(*edited); });
        mark(*widget);
        addChild(widget);
        widgets_.push_back(std::move(widget));
    }
}

// Without a counterpart the label is left alone. With one, an edit back to the template's value
// takes the highlight off again.
void AttributeInspectorView::mark(Editor& widget) {
    const auto& pair = widget._valuePair;
    if (!pair.prefab_component) return;
    widget.highlightLabel(!DataOperations::compareType(pair.type, pair.value(), pair.prefab_value()));
}

void AttributeInspectorView::dispose() {
    for (const auto& widget : widgets_) {
        widget->resizeSignal.remove(this);
        widget->edited.remove(this);
        widget->dispose();
    }
    widgets_.clear();
    removeAllChildren();
    resizeSignal.removeAll();
}

}  // namespace brenvale::views
