// The widgets of the engine's types that are one choice among names.

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/views/valueEditors/AnimControllerValueEditor.h"
#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "brenvale/views/valueEditors/CollisionGroupValueEditor.h"
#include "brenvale/views/valueEditors/CullingMethodValueEditor.h"
#include "brenvale/views/valueEditors/FontDataValueEditor.h"
#include "brenvale/views/valueEditors/PhysicsBodyTypeValueEditor.h"
#include "brenvale/views/valueEditors/RenderDataValueEditor.h"
#include "brenvale/views/valueEditors/RenderMethodValueEditor.h"
#include "brenvale/views/valueEditors/ScriptValueEditor.h"
#include "brenvale/views/valueEditors/SoundDataValueEditor.h"
#include "brenvale/views/valueEditors/TextAlignValueEditor.h"
#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

namespace {

// Looked up again at each call instead of being kept, so the handlers that call it use the manager
// set when the user chooses. Thrown from a constructor, the error makes the inspector show the
// UNSUPPORTED widget.
utils::AssetManager& assets() {
    if (!BrenApp::assetManager) throw WidgetError("no asset manager");
    return *BrenApp::assetManager;
}

// Fixed names, cached as the configuration keeps every choice list.
std::vector<std::string> fixedChoices(const std::string& key, const std::string& plainKey,
                                      std::vector<std::string> names) {
    // The lambda only borrows names, which is enough because the list is built, if at all, before
    // cachedChoices returns. Once the key is cached the names passed here are ignored, so callers
    // that share a key must pass the same names.
    return cachedChoices(
        key, [&] { return names; }, plainKey);
}

}  // namespace

std::vector<std::string> TextAlignValueEditor::choices() {
    return fixedChoices("textAlignLDS", {}, {"center", "left", "right"});
}

CollisionGroupValueEditor::CollisionGroupValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    // The handler shares the field's own object, so writing its group changes the field without a
    // setValue call. It keeps writing to the object held when the widget was built; a field given
    // another object needs a new widget.
    const auto value = heldValue<objects::CollisionGroup>();
    showChoices(collisionGroupChoices(), value->group,
                [value](const std::string& chosen) { value->group = chosen; });
    height = 15;
}

RenderMethodValueEditor::RenderMethodValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::RenderMethod>();
    showChoices(fixedChoices("renderMethodsLDS", "renderMethods", {"Y_sort", "fromAABB", "none"}),
                value->type, [value](const std::string& chosen) { value->type = chosen; });
    height = 15;
}

CullingMethodValueEditor::CullingMethodValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::CullingMethod>();
    showChoices(fixedChoices("cullingMethodsLDS", "cullingMethods", {"AABB", "none"}), value->type,
                [value](const std::string& chosen) { value->type = chosen; });
    height = 15;
}

PhysicsBodyTypeValueEditor::PhysicsBodyTypeValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    // This class keeps its chosen name in group, not in type as the render and culling methods do.
    const auto value = heldValue<objects::PhysicsBodyType>();
    showChoices(fixedChoices("physics_bodyTypesLDS", {}, {"dynamic", "kinematic", "static"}), value->group,
                [value](const std::string& chosen) { value->group = chosen; });
    height = 15;
}

TextAlignValueEditor::TextAlignValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::TextAlign>();
    // Empty text is not among the choices and would show the "-" prompt. The default is written
    // into the field itself as soon as the widget is built, without an edited signal.
    if (value->value.empty()) value->value = "left";
    showChoices(choices(), value->value, [value](const std::string& chosen) { value->value = chosen; });
    height = 15;
}

SoundDataValueEditor::SoundDataValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    // The field is handled through reflection: heldValue only ensures that there is an object, so
    // its class is checked by hand before "asset" is read and written by name.
    const auto held = heldValue<platform::reflect::Object>();
    if (!held->classInfo().isA(*SoundDataClass::get())) throw WidgetError(pair.name + " holds no sound key");
    showChoices(labelsOf(assets().soundDataLDS), platform::reflect::getField(*held, "asset").toText(),
                [held](const std::string& chosen) { platform::reflect::setField(*held, "asset", chosen); });
    height = 23;
}

FontDataValueEditor::FontDataValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::FontData>();
    showChoices(labelsOf(assets().fontDataLDS), value->asset,
                [value](const std::string& chosen) { value->asset = chosen; });
    height = 23;
}

RenderDataValueEditor::RenderDataValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    // Read with objectAs and not heldValue, so a field that holds no render data still gets a
    // widget from which the first one can be chosen.
    const auto value = _valuePair.value().objectAs<objects::RenderData>();
    showChoices(labelsOf(assets().renderDataLDS), value ? value->asset : std::string(),
                [this](const std::string& chosen) {
                    // A choice replaces the field's whole object, unlike the widgets that change a
                    // name in place. When the manager gives none for the key the field stays as it
                    // was, though edited is still sent.
                    if (auto drawable = assets().getRenderData(chosen))
                        _valuePair.setValue(std::move(drawable));
                });
    height = 23;
}

AnimControllerValueEditor::AnimControllerValueEditor(const NameValuePair& pair, double width)
    : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::AnimController>();
    // The reply is Resize because a choice can also change the component's animatorState, a field
    // outside this widget.
    showChoices(
        labelsOf(assets().animControllersLDS), value->asset,
        [this](const std::string& chosen) {
            const auto controller = assets().getAnimControllers(chosen);
            // An unknown key leaves both the controller and the animation state alone; the resize
            // signal still follows.
            if (!controller) return;
            _valuePair.setValue(controller);
            // The animation state must name a label the new controller has.
            const auto state = platform::reflect::getField(*_valuePair.component, "animatorState")
                                   .objectAs<objects::AnimControllerState>();
            // The state goes to the first label at frame 0 even if the new controller also has the
            // old label. It is changed in place, and stays as it is when the controller has no
            // labels.
            if (state && !controller->labelsLDS.empty()) {
                state->label = controller->labelsLDS.front();
                state->frame = 0;
            }
        },
        Reply::Resize);
    height = 23;
}

ScriptValueEditor::ScriptValueEditor(const NameValuePair& pair, double width) : ChoiceEditor(pair, width) {
    const auto value = heldValue<objects::Script>();
    // Null when the component is no Behaviour; a choice then changes only the file name.
    const auto behaviour = std::dynamic_pointer_cast<components::Behaviour>(_valuePair.component);
    // The combo starts at 35 and is 40 narrower than the widget: at width 300 it is 260 wide and
    // ends at 295. showChoices also cuts the field label to 35.
    showChoices(
        cachedChoices("scriptsLDS",
                      [] {
                          // "none" is put in by hand and skipped in the loop, so it is offered
                          // exactly once whether or not a script has that key. Its place here does
                          // not matter, as the cache sorts. Scripts registered after the list is
                          // first built are not offered, since it is kept for the run.
                          std::vector<std::string> keys{"none"};
                          for (const auto& [key, cls] : utils::DataOperations::scripts())
                              if (key != "none") keys.push_back(key);
                          return keys;
                      }),
        value->file,
        [value, behaviour](const std::string& chosen) {
            value->file = chosen;
            // Clears the class set on the behaviour, so that the one belonging to the former file
            // does not stay beside the new file name.
            if (behaviour) behaviour->setScriptClass(nullptr);
        },
        Reply::Resize, 35, width - 40);
    height = 15;
}

}  // namespace brenvale::views::valueEditors
