// The widgets of the game's types that are one choice among names.

#include <algorithm>

#include "brenvale/BrenApp.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "game/components/ImpulseGiver.h"
#include "game/components/SpringHead.h"
#include "game/views/valueEditors/ButtonFunctionValueEditor.h"
#include "game/views/valueEditors/ButtonStateSwitcherValueEditor.h"
#include "game/views/valueEditors/CollectableTypeValueEditor.h"
#include "game/views/valueEditors/ImpulseGiverPrefabValueEditor.h"
#include "game/views/valueEditors/PrefabSelectorValueEditor.h"
#include "game/views/valueEditors/SpecialFXValueEditor.h"
#include "game/views/valueEditors/SpringHeadPrefabValueEditor.h"
#include "platform/ecs/Entity.h"

namespace game::views::valueEditors {

using brenvale::views::valueEditors::cachedChoices;
using brenvale::views::valueEditors::NameValuePair;
using brenvale::views::valueEditors::WidgetError;

namespace {

// The names of the prefabs whose template passes the test.
template <class Test>
std::vector<std::string> prefabNames(Test passes) {
    // Throwing keeps this case apart from an empty list, which means that no prefab passed the
    // test.
    if (!brenvale::BrenApp::prefabManager) throw WidgetError("no prefab manager");
    std::vector<std::string> names;
    // Null templates are skipped before the test runs, because the test takes a reference.
    for (const auto& [name, entity] : brenvale::BrenApp::prefabManager->gamePrefabs())
        if (entity && passes(*entity)) names.push_back(name);
    return names;
}

// The button types place their combo apart from the others'.
constexpr double buttonComboX = 80;
// With the x above, the combo spans 80 to 225, whatever width the constructor is given.
constexpr double buttonComboWidth = 145;

}  // namespace

// The constructors here share one pattern: take the held value, offer a list of names with the
// current one selected, and pass a setter that stores the chosen name.
SpecialFXValueEditor::SpecialFXValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::SpecialFX>();
    // The setter captures the pointer and not the object, so it writes to the same value whose
    // group is shown as the current choice.
    showChoices(brenvale::views::valueEditors::effectChoices(), value->group,
                [value](const std::string& chosen) { value->group = chosen; });
    height = 15;
}

CollectableTypeValueEditor::CollectableTypeValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::CollectableType>();
    // The widget of CollectableTypesValueEditor asks for the same key with the same builder.
    // Change both together, or one key would stand for two different lists.
    showChoices(
        cachedChoices("collectableTypesLDS",
                      [] { return brenvale::views::valueEditors::configuredNames("collectable_types"); }),
        value->type, [value](const std::string& chosen) { value->type = chosen; });
    height = 15;
}

// Its test accepts every entity, so prefabNames leaves out only the names whose template is null.
PrefabSelectorValueEditor::PrefabSelectorValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::PrefabSelector>();
    showChoices(
        cachedChoices("prefabSelectorLDS", [] { return prefabNames([](const auto&) { return true; }); }),
        value->prefab, [value](const std::string& chosen) { value->prefab = chosen; });
    height = 15;
}

ImpulseGiverPrefabValueEditor::ImpulseGiverPrefabValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::ImpulseGiverPrefab>();
    // The filtered list needs a key of its own, because prefabSelectorLDS already names the list
    // of all prefabs.
    showChoices(cachedChoices("impulseGiverPrefabsLDS",
                              [] {
                                  // Membership is decided by the component on the template entity
                                  // and not by the prefab's name, so a renamed prefab still
                                  // qualifies.
                                  return prefabNames([](const platform::ecs::Entity& e) {
                                      return e.has<components::ImpulseGiver>();
                                  });
                              }),
                value->prefab, [value](const std::string& chosen) { value->prefab = chosen; });
    height = 15;
}

SpringHeadPrefabValueEditor::SpringHeadPrefabValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::SpringHeadPrefab>();
    // Built like the impulse giver list but with another component test, hence another key. A
    // prefab that carries both components appears in both lists.
    showChoices(cachedChoices("springHeadPrefabsLDS",
                              [] {
                                  return prefabNames([](const platform::ecs::Entity& e) {
                                      return e.has<components::SpringHead>();
                                  });
                              }),
                value->prefab, [value](const std::string& chosen) { value->prefab = chosen; });
    height = 15;
}

// The button system has no operations of either kind, so both lists hold "none" alone.
ButtonFunctionValueEditor::ButtonFunctionValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::ButtonFunction>();
    // The reply must be passed explicitly here, because the combo's position and width come after
    // it in the argument list.
    showChoices(
        cachedChoices(
            "button_functionsLDS", [] { return std::vector<std::string>{"none"}; }, "button_functions"),
        value->name, [value](const std::string& chosen) { value->name = chosen; }, Reply::Edited,
        buttonComboX, buttonComboWidth);
    // The two button editors are 17 high, against 15 for the other choice editors in these
    // widgets.
    height = 17;
}

ButtonStateSwitcherValueEditor::ButtonStateSwitcherValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::ButtonStateSwitcher>();
    // The key differs from that of the button functions although both lists hold the same single
    // name, so that either list can gain names without changing the other.
    showChoices(
        cachedChoices(
            "button_state_switchersLDS", [] { return std::vector<std::string>{"none"}; },
            "button_state_switchers"),
        value->name, [value](const std::string& chosen) { value->name = chosen; }, Reply::Edited,
        buttonComboX, buttonComboWidth);
    height = 17;
}

}  // namespace game::views::valueEditors
