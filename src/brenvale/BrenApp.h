#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "brenvale/systems/SubscribingSystem.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/host/Size.h"
#include "platform/tween/Tweener.h"

namespace platform::host {
class Host;
enum class PhoneKey;
}  // namespace platform::host
namespace platform::gpu {
class Context;
}

namespace brenvale {

namespace utils {
class GameConfig;
class AssetManager;
class PrefabManager;
class TickProvider;
}  // namespace utils
class KeyPoll;
class LoadingScreen;

using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
using Callback = std::function<void()>;

// The engine's application base: registrations, the start-up chain, the frame loop
// with its deferred removals, state changes, scene loads and the host's lifecycle.
// The services are statics that live for the whole run.
class BrenApp {
public:
    static double timeStep;
    static platform::host::Host* container;
    // The GPU drawing interface of the container's window.
    static std::shared_ptr<platform::gpu::Context> context;
    static std::shared_ptr<platform::ecs::Engine> engine;
    static std::shared_ptr<utils::TickProvider> tickProvider;
    static std::shared_ptr<utils::GameConfig> config;
    static std::shared_ptr<utils::AssetManager> assetManager;
    static std::shared_ptr<utils::PrefabManager> prefabManager;
    static std::shared_ptr<KeyPoll> keyPoll;
    static std::map<std::string, std::shared_ptr<pugi::xml_document>> xmls;
    static BrenApp* instance;
    static platform::ecs::Signal<EntityPtr> entityRemovalSignal;
    static platform::ecs::Signal<EntityPtr> entityAddedSignal;
    static platform::ecs::Signal<std::string> loadingFinishedSignal;
    // The one tween library of the run; the host updates it once per frame, before the tick.
    static platform::tween::Tweener tweens;

    // Registers the engine's exclusions, value codecs and components. Starts nothing.
    // savesFile: the database of the saves; empty for the per-user data folder.
    // stage: the part of the window the picture is fitted into, from its top-left corner; the whole
    // window when none (the editor's window also holds its panels beside the stage).
    explicit BrenApp(platform::host::Host& container, std::string savesFile = {},
                     std::optional<platform::host::Size> stage = {});
    virtual ~BrenApp();
    BrenApp(const BrenApp&) = delete;
    BrenApp& operator=(const BrenApp&) = delete;

    virtual void init(Callback callback);
    void updateResources(Callback callback);
    virtual void embedAssets() {}
    virtual void changeState(const std::string& state);
    virtual void changeScreen(Callback callback = {}) {}

    const std::string& state() const { return mState; }
    std::string prevState;

    void clear();
    // scene: a registered name, or a parsed document.
    void loadSceneFile(const std::string& scene, bool setCurrent = true);
    void loadSceneFile(const pugi::xml_document& scene, bool setCurrent = true);
    // The document is kept as the current scene document while it is the last one loaded.
    void loadSceneFile(std::shared_ptr<pugi::xml_document> scene);
    // The editor's reload: clears the engine, builds every resource anew, then changes to the state
    // "editor" and loads the scene again under its name.
    void reloadResources(std::shared_ptr<pugi::xml_document> scene, std::string sceneName);
    void collectEntity(const EntityPtr& entity);

    // Calls onAdded for every node already in the engine's list of N, then for every node
    // added later; onRemoved, when given, for every node removed. A system usually derives
    // from systems::SubscribingSystem instead, which also releases the list when it leaves.
    template <class N>
    static std::shared_ptr<platform::ecs::NodeList<N>> standardNodeSetup(
        const platform::ecs::ListenerKey& owner,
        const std::function<void(const std::shared_ptr<N>&)>& onAdded,
        const std::function<void(const std::shared_ptr<N>&)>& onRemoved = {}) {
        return systems::SubscribingSystem<N>::subscribe(*engine, owner, onAdded, onRemoved);
    }

    void entityAdded(const EntityPtr& entity);
    void loadingFinished(const std::string& name);
    // Called by the prefab manager when the last prefab is built.
    void reinitMobileHandlers();
    void deactivateHandler();

protected:
    virtual void configInitedHandler() {}

    std::string mState;

private:
    void placePicture();
    void onHostFrame();
    void drawLoadingFrame();
    void activateHandler();
    void exitingHandler();
    void mobileKeyDown(platform::host::PhoneKey key);
    void collectEntities(double elapsed);
    void collectAllEntities();
    void emptyRemovalQueue();
    void loadDocument(const pugi::xml_document* doc, bool setCurrent);

    std::string savesFile_;
    std::shared_ptr<pugi::xml_document> keptScene_;
    std::optional<platform::host::Size> stage_;
    bool loading_ = false;
    // Shown while the prefabs are built.
    std::unique_ptr<LoadingScreen> loadingScreen_;
    // Dispatched on each display frame while the prefabs are built.
    platform::ecs::Signal<> loadingFrame_;

    std::vector<EntityPtr> entitiesCollector;
    size_t entitiesCollectorLength = 0;
    // Slots below this one have been drained in the running drain; 0 outside a drain.
    size_t entitiesDrained = 0;
    bool prevMusicState = false;
    bool prevSoundsState = false;
};

}  // namespace brenvale
