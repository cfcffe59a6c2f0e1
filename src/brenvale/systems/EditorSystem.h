#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "brenvale/node/EditorNode.h"
#include "brenvale/node/InputNode.h"
#include "brenvale/node/ViewportNode.h"
#include "platform/ecs/Engine.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/Signal.h"
#include "platform/ecs/System.h"

namespace platform::gpu {
class VectorLayer;
}
namespace platform::host {
class Host;
}
namespace platform::ui {
class Gui;
}
namespace brenvale::components {
class InputHandler;
class Transform;
}  // namespace brenvale::components
namespace brenvale::utils {
class AssetManager;
class GameConfig;
class PrefabManager;
}  // namespace brenvale::utils

namespace brenvale::systems {

// Turns the running engine into a scene and prefab editor. Joining the engine it adds its panel
// entity and its camera, lays the selection layer over the picture and builds the editor's
// windows beside the render area. Each frame it runs the keyboard and mouse commands, lets the
// dragged entity follow the pointer, and draws the snapping grid. It holds the selection and
// announces every change of it through showEntitySignal.
//
// Commands that change the state (test play, load, clear from the keyboard) wait for the end of
// the engine update that is running: a state change removes every system, this one included, so
// nothing of this object is touched once one has happened; the handlers reach the editor system
// of the new state through the engine.
class EditorSystem : public platform::ecs::System {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

    static constexpr int keyBackspace = 8, keyTab = 9, keyShift = 16, keyCtrl = 17, keyEscape = 27,
                         keySpace = 32, keyPageUp = 33, keyPageDown = 34, keyInsert = 45, keyDelete = 46,
                         keyA = 65, keyC = 67, keyD = 68, keyE = 69, keyL = 76, keyQ = 81, keyS = 83,
                         keyU = 85, keyV = 86, keyW = 87, keyX = 88, keyZ = 90, keyF2 = 113, keyF3 = 114,
                         keyF4 = 115, keyF6 = 117, keyF12 = 123, keyComma = 188, keyFullStop = 190,
                         keyOpenBracket = 219, keyCloseBracket = 221;
    static constexpr double panelWidth = 250;

    // The controls kit the windows are shown in; none (tests) builds them without showing them.
    static platform::ui::Gui* gui;

    EditorSystem(std::shared_ptr<platform::ecs::Engine> engine, platform::host::Host* container,
                 std::shared_ptr<utils::AssetManager> assetManager,
                 std::shared_ptr<utils::PrefabManager> prefabManager,
                 std::shared_ptr<utils::GameConfig> config);
    ~EditorSystem() override;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The single selection, or none.
    const EntityPtr& selectedItem() const { return _selectedItem; }
    // The multi-selection in the order its entries were added.
    const std::vector<EntityPtr>& multipleSelection() const { return _multipleSelection; }
    bool dragMode() const { return _dragMode; }
    // While true, picking and the delete, lock, unlock and right-button commands are ignored; every
    // selection change clears it.
    bool selectionBlocked() const { return _selectionBlocked; }
    void setSelectionBlocked(bool blocked) { _selectionBlocked = blocked; }

    // A new panel entity, not added.
    EntityPtr createEditorPanel() const;
    // A new editor camera entity, not added.
    EntityPtr createEditorViewport() const;

    void selectItem(const EntityPtr& entity);
    // To the grid when snapping is on.
    void applySnapping(components::Transform& transform) const;
    // The pickable entity under the pointer: the first hit in the sprite list, unless a later one
    // lies on a higher layer.
    EntityPtr getEntityUnderMouse(bool includeLocked = false) const;
    // The keyboard and mouse commands of one frame.
    void updateInput();

    // "Editor: " and the current scene's file name.
    static std::string titleFor(const std::string& curXMLfile);
    const std::string& title() const { return title_; }
    void updateTitle();

    // The windows' requests.
    void newEntityHandler();
    void prefabCreationHandler(const std::string& name);
    void deleteEntityHandler(const EntityPtr& entity);
    void updateEntityHandler();
    void updateResourcesHandler();
    void clearHandler();
    void saveHandler();
    void saveAsHandler() {}
    void loadHandler();
    void testHandler();
    // Draws the selection layer anew.
    void drawSelectionHandler(const EntityPtr& entity);

    // The state test play enters for a scene name.
    static std::string testState(const std::string& curXMLfile);

    platform::gpu::VectorLayer* selectionLayer() const { return selection.get(); }

    bool bSnapToGrid = false;
    bool bSnapToCellCenter = true;
    double gridWidth = 50;
    double gridHeight = 50;
    // Undo snapshots: off unless switched on.
    bool bStepsEnabled = false;
    std::vector<std::shared_ptr<pugi::xml_document>> prevStepsXMLs;
    int prevStepsMax = 60;
    int timeoutPrevXML = 10;
    bool bToSave = false;

    platform::ecs::Signal<EntityPtr> showEntitySignal;

private:
    components::InputHandler* input() const;
    components::Transform* camera() const;
    void drawGrid();
    void redrawLayer();
    void clearSelection();
    void removeSelection();
    void duplicateSelection();
    void pointerSelection(const components::InputHandler& in);
    void moveSelection(const components::InputHandler& in);
    void alignSelection(const components::InputHandler& in);
    bool undoStep(const components::InputHandler& in);
    void snapshot();
    void addToSystem(const std::shared_ptr<node::EditorNode>& node);
    void removeFromSystem(const std::shared_ptr<node::EditorNode>& node);

    std::shared_ptr<platform::ecs::Engine> engine_;
    platform::host::Host* container_;
    std::shared_ptr<utils::AssetManager> assetManager_;
    std::shared_ptr<utils::PrefabManager> prefabManager_;
    std::shared_ptr<utils::GameConfig> config_;

    EntityPtr _selectedItem;
    std::vector<EntityPtr> _multipleSelection;
    bool _dragMode = false;
    double dragDiffX = 0;
    double dragDiffY = 0;
    bool _selectionBlocked = false;
    // The pan reference; a pan whose press began before it takes one at its first frame.
    bool panReferenceSet = false;
    double cameraDragInitialX = 0;
    double cameraDragInitialY = 0;
    double cameraDragMouseInitialX = 0;
    double cameraDragMouseInitialY = 0;
    std::string title_;

    std::unique_ptr<platform::gpu::VectorLayer> selection;
    std::shared_ptr<platform::ecs::NodeList<node::EditorNode>> pnodes;
    std::shared_ptr<platform::ecs::NodeList<node::InputNode>> cnodes;
    std::shared_ptr<platform::ecs::NodeList<node::ViewportNode>> vnodes;
};

}  // namespace brenvale::systems
