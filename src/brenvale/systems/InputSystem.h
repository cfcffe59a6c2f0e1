#pragma once

#include <cstdint>
#include <memory>

#include "brenvale/components/InputHandler.h"
#include "brenvale/node/InputNode.h"
#include "brenvale/node/ViewportNode.h"
#include "brenvale/systems/SubscribingSystem.h"
#include "platform/ecs/NodeList.h"

namespace platform::host {
class Host;
enum class MouseButton;
enum class PhoneKey;
}  // namespace platform::host

namespace brenvale::utils {
class GameConfig;
}

namespace brenvale::systems {

// Writes the host's keyboard, mouse-button, pointer and touch events and the phone's keys
// into the input record of the first input node, and once per frame counts the held keys
// and buttons and places the pointer in render and world coordinates. Render coordinates
// are (stage x - stageOffsetX) / viewScale and stage y / viewScale.
class InputSystem : public SubscribingSystem<node::InputNode> {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using InputHandler = components::InputHandler;

    static constexpr int mobileTouchesNum = InputHandler::numTouches;
    // Sent with mobileKeyDownSignal: the phone platforms' number for the search key, beyond
    // the 256 key counters.
    static constexpr uint32_t searchKeyCode = 0x0100001F;

    // config: its viewScale and stageOffsetX convert stage positions; none counts as scale 1,
    // offset 0.
    InputSystem(platform::host::Host* container, std::shared_ptr<utils::GameConfig> config);
    ~InputSystem() override;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // Adds the input entity (a fresh InputHandler and EditorProperties) to the engine. The
    // configuration is not consulted.
    static EntityPtr createInputHandler(platform::ecs::Engine& engine,
                                        const std::shared_ptr<utils::GameConfig>& config);

    std::shared_ptr<platform::ecs::NodeList<node::ViewportNode>> cnodes;
    platform::host::Host* container;
    std::shared_ptr<utils::GameConfig> config;

private:
    // Stage listeners follow the input nodes; the phone-key listener follows the system.
    void nodeAdded(const NodePtr&) override { attach(); }
    void nodeRemoved(const NodePtr&) override { detachStage(); }
    void attach();
    void detachStage();
    void detachAll();
    // The record every handler writes to, or null when no input entity is in the engine.
    InputHandler* record() const;
    double viewScale() const;
    double toRenderX(double stageX) const;
    double toRenderY(double stageY) const;

    void keyDown(uint32_t code);
    void keyUp(uint32_t code);
    void mouseDown(platform::host::MouseButton button);
    void mouseUp(platform::host::MouseButton button);
    void touchBegin(int slot, double x, double y);
    void touchMove(int slot, double x, double y);
    void touchEnd(int slot, double x, double y);
    void phoneKey(platform::host::PhoneKey key);
};

}  // namespace brenvale::systems
