/*
 * Turns the host's key, mouse, touch and phone key signals into the InputHandler record that other
 * systems read. The signal handlers set states and reset counters as events arrive; update() then
 * advances the counters and works out the pointer's position in render and world coordinates. A
 * press starts at 0 and the next update makes it 1, which is how readers such as EditorSystem
 * recognise its first frame. Both halves reach the record through record() and do nothing while
 * there is none. Subscriptions carry this object's address, so they have to be removed before it
 * is gone.
 */
#include "brenvale/systems/InputSystem.h"

#include <utility>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/systems/RenderSettings.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/host/Host.h"

namespace brenvale::systems {

using platform::host::Host;
using platform::host::MouseButton;
using platform::host::PhoneKey;

InputSystem::InputSystem(Host* container, std::shared_ptr<utils::GameConfig> config)
    : container(container), config(std::move(config)) {}

InputSystem::~InputSystem() {
    // The host outlives every state; it must not call into a system that is gone.
    detachAll();
}

// The record's entity is added last, once the base class has joined the engine. cnodes lists the
// cameras here, whereas in EditorSystem the same name lists the input nodes.
void InputSystem::addToEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::addToEngine(engine);
    cnodes = engine.getNodeList<node::ViewportNode>();
    createInputHandler(engine, config);
}

void InputSystem::removeFromEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::removeFromEngine(engine);
    detachAll();
    cnodes = nullptr;
}

// Static, so that EditorSystem::undoStep can put a new record into an engine it has just cleared,
// without having this system at hand.
InputSystem::EntityPtr InputSystem::createInputHandler(platform::ecs::Engine& engine,
                                                       const std::shared_ptr<utils::GameConfig>&) {
    auto entity = std::make_shared<platform::ecs::Entity>();
    entity->add(std::make_shared<InputHandler>());
    entity->add(std::make_shared<components::EditorProperties>());
    engine.addEntity(entity);
    return entity;
}

// Without a host nothing is subscribed. A signal added here also needs its removal in
// detachStage() or detachAll(), or the host keeps calling a destroyed object.
void InputSystem::attach() {
    if (!container) return;
    Host& host = *container;
    host.keyDownSignal.add(this, &InputSystem::keyDown);
    host.keyUpSignal.add(this, &InputSystem::keyUp);
    host.mouseDownSignal.add(this, &InputSystem::mouseDown);
    host.mouseUpSignal.add(this, &InputSystem::mouseUp);
    host.touchBeginSignal.add(this, &InputSystem::touchBegin);
    host.touchMoveSignal.add(this, &InputSystem::touchMove);
    host.touchEndSignal.add(this, &InputSystem::touchEnd);
    host.phoneKeySignal.add(this, &InputSystem::phoneKey);
}

// Leaves the phone keys connected; detachAll() takes those off as well.
void InputSystem::detachStage() {
    if (!container) return;
    Host& host = *container;
    host.keyDownSignal.remove(this, &InputSystem::keyDown);
    host.keyUpSignal.remove(this, &InputSystem::keyUp);
    host.mouseDownSignal.remove(this, &InputSystem::mouseDown);
    host.mouseUpSignal.remove(this, &InputSystem::mouseUp);
    host.touchBeginSignal.remove(this, &InputSystem::touchBegin);
    host.touchMoveSignal.remove(this, &InputSystem::touchMove);
    host.touchEndSignal.remove(this, &InputSystem::touchEnd);
}

void InputSystem::detachAll() {
    detachStage();
    if (container) container->phoneKeySignal.remove(this, &InputSystem::phoneKey);
}

// Looked up anew on each call, because the record can be replaced while this system lives on. It
// is null before the node list exists and while the list is empty.
InputSystem::InputHandler* InputSystem::record() const {
    if (!nodes) return nullptr;
    const auto node = nodes->head();
    return node ? node->inputHandler.get() : nullptr;
}

double InputSystem::viewScale() const {
    // A scale that is no number above 0 would turn every position into infinity or NaN.
    return config && config->viewScale > 0 ? config->viewScale : 1;
}

// The offset is in stage pixels, so it is scaled as well: stageX 500 with an offset of 100 and a
// scale of 2 gives 250 - 50 = 200. Only the horizontal axis has an offset.
double InputSystem::toRenderX(double stageX) const {
    const double offset = config ? config->stageOffsetX : 0;
    return stageX / viewScale() - offset / viewScale();
}

double InputSystem::toRenderY(double stageY) const {
    return stageY / viewScale();
}

void InputSystem::update(double) {
    InputHandler* const in = record();
    if (!in) return;
    // Counts the updates each pressed key has lasted: 0 becomes 1, then 2 and so on. Released keys
    // must keep keyUp, or they would look pressed.
    for (auto& key : in->keys)
        if (key != InputHandler::keyUp) ++key;

    // Without a camera, world and render coordinates are the same.
    double cameraX = 0, cameraY = 0;
    if (cnodes)
        if (const auto camera = cnodes->head()) {
            cameraX = camera->transform->x;
            cameraY = camera->transform->y;
        }
    const double stageX = container ? container->mouseX() : 0;
    const double stageY = container ? container->mouseY() : 0;
    in->mouseX = toRenderX(stageX);
    in->mouseY = toRenderY(stageY);
    // Uses the render position written just above: mouseX 200 with the camera at 50 is world x
    // 250.
    in->mouseWorldX = in->mouseX + cameraX;
    in->mouseWorldY = in->mouseY + cameraY;
    // Device pixels against render units, unscaled, as the editor has always read it.
    const RenderSettings render = RenderSettings::current();
    in->mouseIsOutside =
        stageX > render.renderWidth || stageX < 0 || stageY > render.renderHeight || stageY < 0;

    // The handlers reset these timers to 0, so they read 1 on the first update of a press. A
    // button pressed and released between two updates never gets there.
    if (in->mouseIsDown) in->mouseDownTimer += 1;
    if (in->rightMouseIsDown) in->rightMouseDownTimer += 1;
    if (in->middleMouseIsDown) in->middleMouseDownTimer += 1;
}

void InputSystem::keyDown(uint32_t code) {
    InputHandler* const in = record();
    // A code that is already down is dropped, so a repeated key event neither restarts the count
    // nor reaches the listeners again. Codes beyond the table are ignored.
    if (!in || code >= InputHandler::numKeys || in->keys[code] >= 0) return;
    in->keys[code] = 0;
    in->keyDownSignal.dispatch(code);
}

void InputSystem::keyUp(uint32_t code) {
    InputHandler* const in = record();
    if (!in) return;
    // The range check guards only the table; the signal goes out for any code, even one that
    // keyDown() ignored.
    if (code < InputHandler::numKeys) in->keys[code] = InputHandler::keyUp;
    in->keyUpSignal.dispatch(code);
}

void InputSystem::mouseDown(MouseButton button) {
    InputHandler* const in = record();
    if (!in) return;
    switch (button) {
        case MouseButton::Main:
            in->mouseIsDown = true;
            // Listeners still see the timer of the previous press.
            in->mouseDownSignal.dispatch();
            in->mouseDownTimer = 0;
            break;
        case MouseButton::Right:
            in->rightMouseIsDown = true;
            in->rightMouseDownTimer = 0;
            break;
        case MouseButton::Middle:
            in->middleMouseIsDown = true;
            in->middleMouseDownTimer = 0;
            break;
    }
}

void InputSystem::mouseUp(MouseButton button) {
    InputHandler* const in = record();
    if (!in) return;
    switch (button) {
        case MouseButton::Main:
            // The flag falls before the signal and the timer is reset after it, so listeners see
            // the button as up and can still read how many updates the press lasted. The right and
            // middle buttons send no signal.
            in->mouseIsDown = false;
            in->mouseUpSignal.dispatch();
            in->mouseDownTimer = 0;
            break;
        case MouseButton::Right:
            in->rightMouseIsDown = false;
            in->rightMouseDownTimer = 0;
            break;
        case MouseButton::Middle:
            in->middleMouseIsDown = false;
            in->middleMouseDownTimer = 0;
            break;
    }
}

void InputSystem::touchBegin(int slot, double x, double y) {
    InputHandler* const in = record();
    // The slot indexes a fixed number of touches, so others are ignored. Positions are kept in
    // render coordinates, without the camera.
    if (!in || slot < 0 || slot >= mobileTouchesNum) return;
    auto& touch = in->mobileTouches[slot];
    touch.active = true;
    touch.x = toRenderX(x);
    touch.y = toRenderY(y);
}

void InputSystem::touchMove(int slot, double x, double y) {
    InputHandler* const in = record();
    if (!in || slot < 0 || slot >= mobileTouchesNum) return;
    auto& touch = in->mobileTouches[slot];
    touch.x = toRenderX(x);
    touch.y = toRenderY(y);
}

void InputSystem::touchEnd(int slot, double, double) {
    InputHandler* const in = record();
    if (!in || slot < 0 || slot >= mobileTouchesNum) return;
    // Only the flag changes; x and y keep the last position of the touch.
    in->mobileTouches[slot].active = false;
}

// Back and Menu act on the application and work without an input record; only Search needs one.
void InputSystem::phoneKey(PhoneKey key) {
    switch (key) {
        case PhoneKey::Back:
            if (container) container->quit();
            break;
        case PhoneKey::Home:
            break;
        case PhoneKey::Menu:
            // Play stops as when the application goes to the background, until the next activation.
            if (BrenApp::instance) BrenApp::instance->deactivateHandler();
            break;
        case PhoneKey::Search:
            // A desktop has no default action to prevent: the key is simply not handed on.
            if (InputHandler* const in = record()) in->mobileKeyDownSignal.dispatch(searchKeyCode);
            break;
    }
}

}  // namespace brenvale::systems
