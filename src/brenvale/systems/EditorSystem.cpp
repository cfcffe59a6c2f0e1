/*
 * Runs the scene editor inside the application: it puts a panel entity and a camera entity into
 * the engine, opens two windows for the panel and answers their signals. The current selection
 * links the parts: handlers change it through selectItem, which tells the windows, and the frame
 * update moves it with the mouse while dragging. Saving, testing, reloading and the undo snapshots
 * all turn the engine into an XML document. Loading and testing change the application's state,
 * which can take this system out of its engine, so their deferred calls work on the application's
 * statics instead of on this object.
 */
#include "brenvale/systems/EditorSystem.h"

#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorPanel.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/InputHandler.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/components/ViewportControls.h"
#include "brenvale/systems/RenderSettings.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/XMLOperations.h"
#include "brenvale/views/EditorView.h"
#include "brenvale/views/PrefabsView.h"
#include "platform/gpu/VectorLayer.h"
#include "platform/ui/Gui.h"

namespace brenvale::systems {

// Shared by all editor systems. While it is null the windows are still built and connected, but
// not shown.
platform::ui::Gui* EditorSystem::gui = nullptr;

using components::Transform;
using utils::DataOperations;
using utils::XMLOperations;
using Document = std::shared_ptr<pugi::xml_document>;

namespace {

// The grid covers the 800 by 500 stage and one cell more, whatever the render size.
constexpr double kGridStageWidth = 800;
constexpr double kGridStageHeight = 500;

// The editor system of the state the application is in now, if it has one.
void refreshTitle() {
    // Asks the application's engine at the time of the call, because after a state change the
    // editor system found there need not be the one whose handler started the work.
    if (BrenApp::engine)
        if (const auto editor = BrenApp::engine->getSystem<EditorSystem>()) editor->updateTitle();
}

// Runs the call once at the end of the engine update in progress, or of the next one.
void atUpdateEnd(std::function<void()> call) {
    // The address of the heap copy is the listener's key, so calls that are pending together do
    // not collide. The lambda's share keeps the copy, and with it the key, alive until the call
    // has run.
    auto pending = std::make_shared<std::function<void()>>(std::move(call));
    BrenApp::engine->updateComplete.addOnce(pending.get(), [pending] { (*pending)(); });
}

// Cuts the last four characters whatever they are: "level1.xml" gives "level1", and a name shorter
// than four gives an empty string.
std::string withoutExtension(const std::string& fileName) {
    return fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
}

}  // namespace

EditorSystem::EditorSystem(std::shared_ptr<platform::ecs::Engine> engine, platform::host::Host* container,
                           std::shared_ptr<utils::AssetManager> assetManager,
                           std::shared_ptr<utils::PrefabManager> prefabManager,
                           std::shared_ptr<utils::GameConfig> config)
    : engine_(std::move(engine)),
      container_(container),
      assetManager_(std::move(assetManager)),
      prefabManager_(std::move(prefabManager)),
      config_(std::move(config)) {}

EditorSystem::~EditorSystem() = default;

void EditorSystem::addToEngine(platform::ecs::Engine& engine) {
    _dragMode = false;
    _selectedItem = nullptr;
    _multipleSelection.clear();
    dragDiffX = dragDiffY = 0;
    const RenderSettings render = RenderSettings::current();
    selection = std::make_unique<platform::gpu::VectorLayer>(
        BrenApp::context, static_cast<int>(render.renderWidth), static_cast<int>(render.renderHeight));
    selection->show();
    // Both entities join before the node lists are fetched, so the loop below finds the panel
    // already listed. The nodeAdded listener is connected only after that loop; the other way
    // round would risk setting up the same panel twice.
    engine.addEntity(createEditorPanel());
    engine.addEntity(createEditorViewport());
    selectItem(nullptr);
    pnodes = engine.getNodeList<node::EditorNode>();
    for (const auto& node : *pnodes) addToSystem(node);
    pnodes->nodeAdded.add(this, &EditorSystem::addToSystem);
    pnodes->nodeRemoved.add(this, &EditorSystem::removeFromSystem);
    cnodes = engine.getNodeList<node::InputNode>();
    vnodes = engine.getNodeList<node::ViewportNode>();
    prevStepsXMLs.clear();
    updateTitle();
}

void EditorSystem::removeFromEngine(platform::ecs::Engine& engine) {
    if (pnodes) {
        // The local share keeps the list alive through the release. nodeRemoved stays connected
        // until afterwards, so a node that the release takes out still has its windows closed by
        // removeFromSystem.
        const auto held = pnodes;
        held->nodeAdded.remove(this, &EditorSystem::addToSystem);
        engine.releaseNodeList<node::EditorNode>();
        held->nodeRemoved.remove(this, &EditorSystem::removeFromSystem);
        pnodes.reset();
    }
    selection.reset();
    cnodes.reset();
    vnodes.reset();
    _selectedItem = nullptr;
    _multipleSelection.clear();
}

EditorSystem::EntityPtr EditorSystem::createEditorPanel() const {
    auto entity = std::make_shared<platform::ecs::Entity>();
    auto panel = std::make_shared<components::EditorPanel>();
    // The panel starts at the right edge of the game area: with a configured width of 800 its
    // window opens at x 800 and the prefab window at 800 plus panelWidth. Without a config both
    // sizes count as 0.
    panel->x = config_ ? config_->gameConfig->get("width").toNumber() : 0;
    panel->y = 0;
    panel->width = panelWidth;
    panel->height = config_ ? config_->gameConfig->get("height").toNumber() : 0;
    entity->add(panel);
    return entity;
}

EditorSystem::EntityPtr EditorSystem::createEditorViewport() const {
    auto entity = std::make_shared<platform::ecs::Entity>();
    auto transform = std::make_shared<Transform>();
    transform->x = 0;
    transform->y = 0;
    entity->add(transform);
    entity->add(std::make_shared<components::Viewport>());
    entity->add(std::make_shared<components::ViewportControls>());
    return entity;
}

void EditorSystem::addToSystem(const std::shared_ptr<node::EditorNode>& node) {
    components::EditorPanel& panel = *node->panel;
    // Windows that the panel already has are kept and only connected; new ones are built and sized
    // first.
    if (!panel.view) {
        panel.view = std::make_shared<views::EditorView>();
        panel.view->title = "Editor";
        panel.view->move(panel.x, panel.y);
        panel.view->setSize(panel.width, panel.height);
        panel.view->update();
    }
    if (!panel.prefabs) {
        panel.prefabs = std::make_shared<views::PrefabsView>();
        panel.prefabs->title = "Prefabs";
        panel.prefabs->move(panel.x + panel.width, panel.y);
        panel.prefabs->previewSize = 75;
        panel.prefabs->previewRows = 3;
        panel.prefabs->height = panel.height;
        panel.prefabs->update();
    }
    views::EditorView& view = *panel.view;
    view.clearSignal.add(this, [this] { clearHandler(); });
    view.saveSignal.add(this, [this] { saveHandler(); });
    view.saveAsSignal.add(this, [this] { saveAsHandler(); });
    view.loadSignal.add(this, [this] { loadHandler(); });
    view.testSignal.add(this, [this] { testHandler(); });
    view.drawSelectionSignal.add(this, [this](const EntityPtr& e) { drawSelectionHandler(e); });
    view.newEntitySignal.add(this, [this] { newEntityHandler(); });
    view.removeEntitySignal.add(this, [this](const EntityPtr& e) { deleteEntityHandler(e); });
    view.updateEntitySignal.add(this, [this] { updateEntityHandler(); });
    view.updateResourcesSignal.add(this, [this] { updateResourcesHandler(); });
    // Keyed by the window and not by this system, so that each window can be disconnected on its
    // own. The lambda holds a plain reference, so the listener must be gone before the window is.
    showEntitySignal.add(&view, [&view](const EntityPtr& e) { view.showEntityHandler(e); });
    if (gui) gui->addWindow(panel.view);
    selectItem(nullptr);
    views::PrefabsView& prefabs = *panel.prefabs;
    prefabs.prefabCreationSignal.add(this, [this](const std::string& name) { prefabCreationHandler(name); });
    showEntitySignal.add(&prefabs, [&prefabs](const EntityPtr& e) { prefabs.showEntityHandler(e); });
    if (gui) gui->addWindow(panel.prefabs);
    updateTitle();
}

void EditorSystem::removeFromSystem(const std::shared_ptr<node::EditorNode>& node) {
    components::EditorPanel& panel = *node->panel;
    // Moving the pointer out empties the panel, so a panel that joins again gets new windows,
    // while the local share keeps this one alive until it is disconnected and disposed of.
    if (const auto view = std::move(panel.view)) {
        for (auto* signal : {&view->clearSignal, &view->saveSignal, &view->saveAsSignal, &view->loadSignal,
                             &view->testSignal, &view->newEntitySignal, &view->updateEntitySignal,
                             &view->updateResourcesSignal})
            signal->remove(this);
        view->drawSelectionSignal.remove(this);
        view->removeEntitySignal.remove(this);
        showEntitySignal.remove(view.get());
        if (gui) gui->removeWindow(*view);
        view->dispose();
    }
    if (const auto prefabs = std::move(panel.prefabs)) {
        prefabs->prefabCreationSignal.remove(this);
        showEntitySignal.remove(prefabs.get());
        if (gui) gui->removeWindow(*prefabs);
        prefabs->dispose();
    }
}

// The first input node speaks for the whole editor. Null before the lists are fetched, after they
// are dropped, or while no such node exists; callers have to check.
components::InputHandler* EditorSystem::input() const {
    if (!cnodes) return nullptr;
    const auto head = cnodes->head();
    return head ? head->inputHandler.get() : nullptr;
}

// The transform of the first viewport node, or null under the same conditions as input(); callers
// then take the camera to be at 0, 0.
Transform* EditorSystem::camera() const {
    if (!vnodes) return nullptr;
    const auto head = vnodes->head();
    return head ? head->transform.get() : nullptr;
}

void EditorSystem::update(double) {
    // The countdown fires once, on the step from 1 to 0, and then rests at 0 until it is set
    // again.
    if (bStepsEnabled && timeoutPrevXML > 0 && --timeoutPrevXML == 0) snapshot();
    updateInput();
    if (_selectedItem && _dragMode)
        if (const auto* in = input())
            if (const auto transform = _selectedItem->get<Transform>()) {
                // The offset taken at selection keeps the entity from jumping to the pointer:
                // selected at x 100 with the mouse at 90 it is 10, so a mouse at 95 puts the
                // entity at 105, before snapping.
                transform->x = in->mouseWorldX + dragDiffX;
                transform->y = in->mouseWorldY + dragDiffY;
                applySnapping(*transform);
            }
    // A state change in the command step has left this system without its lists.
    if (selection) redrawLayer();
}

void EditorSystem::selectItem(const EntityPtr& entity) {
    // Stored before the lock is looked at: a locked entity becomes the selection too, but the drag
    // offset stays as it was and the windows are not told.
    _selectedItem = entity;
    if (entity) {
        const auto properties = entity->get<components::EditorProperties>();
        if (properties && properties->bLocked) return;
    }
    const auto* in = input();
    const auto transform = entity ? entity->get<Transform>() : nullptr;
    dragDiffX = transform && in ? transform->x - in->mouseWorldX : 0;
    dragDiffY = transform && in ? transform->y - in->mouseWorldY : 0;
    _selectionBlocked = false;
    showEntitySignal.dispatch(_selectedItem);
}

void EditorSystem::applySnapping(Transform& transform) const {
    if (!bSnapToGrid) return;
    // Rounds up to the next grid line, then back half a cell for the centre. With cells 50 wide,
    // 105 becomes 150 and then 125; a value already on a line, such as 100, stays there and its
    // centre is 75. The cell sizes must not be 0.
    transform.x = std::ceil(transform.x / gridWidth) * gridWidth;
    transform.y = std::ceil(transform.y / gridHeight) * gridHeight;
    if (bSnapToCellCenter) {
        transform.x -= gridWidth / 2;
        transform.y -= gridHeight / 2;
    }
}

void EditorSystem::drawSelectionHandler(const EntityPtr&) {
    // No component of the engine or the game draws an outline of its entity: the layer holds the
    // grid alone, drawn anew on every request and every frame, so it never piles up.
    if (selection) redrawLayer();
}

void EditorSystem::redrawLayer() {
    selection->clear();
    drawGrid();
}

void EditorSystem::drawGrid() {
    if (!bSnapToGrid || !selection) return;
    const Transform* cam = camera();
    const double cx = cam ? cam->x : 0, cy = cam ? cam->y : 0;
    selection->lineStyle(1, 0xFF0000, 0.3);
    // The layer is in screen coordinates, so the grid is shifted to stay fixed in the world. With
    // the camera at 120 and cells of 50 the first line is at 3 * 50 - 120 = 30, and the 16 columns
    // run from 30 to 780.
    const double ox = std::ceil(cx / gridWidth) * gridWidth - cx;
    const double oy = std::ceil(cy / gridHeight) * gridHeight - cy;
    const int columns = static_cast<int>(kGridStageWidth / gridWidth);
    const int rows = static_cast<int>(kGridStageHeight / gridHeight);
    for (int i = 0; i < columns; ++i) {
        selection->moveTo(ox + gridWidth * i, oy);
        selection->lineTo(ox + gridWidth * i, oy + kGridStageHeight + gridHeight);
    }
    for (int i = 0; i < rows; ++i) {
        selection->moveTo(ox, oy + gridHeight * i);
        selection->lineTo(ox + kGridStageWidth + gridWidth, oy + gridHeight * i);
    }
}

// "level1" gives "Editor: level1.xml"; an empty name gives "Editor: -/-".
std::string EditorSystem::titleFor(const std::string& curXMLfile) {
    return "Editor: " + (curXMLfile.empty() ? std::string("-/-") : curXMLfile + ".xml");
}

void EditorSystem::updateTitle() {
    // The title is kept even when no window is open yet; addToSystem calls this again once the
    // window exists.
    title_ = titleFor(config_ ? config_->curXMLfile : std::string());
    if (pnodes)
        if (const auto node = pnodes->head(); node && node->panel->view) node->panel->view->title = title_;
}

std::string EditorSystem::testState(const std::string& curXMLfile) {
    // "level3" is tested in the "level" state; "levelmenu", "intro" and an empty name go to
    // "menu".
    return curXMLfile.starts_with("level") && curXMLfile.find("menu") == std::string::npos ? "level" : "menu";
}

void EditorSystem::newEntityHandler() {
    auto entity = std::make_shared<platform::ecs::Entity>();
    auto transform = std::make_shared<Transform>();
    const RenderSettings render = RenderSettings::current();
    const Transform* cam = camera();
    // The middle of what the camera shows: with the camera at 200 and a render width of 800 the
    // entity lands at 600.
    transform->x = (cam ? cam->x : 0) + render.renderWidth * 0.5;
    transform->y = (cam ? cam->y : 0) + render.renderHeight * 0.5;
    entity->add(transform);
    entity->add(std::make_shared<components::SpriteRenderer>());
    entity->add(std::make_shared<components::EditorProperties>());
    engine_->addEntity(entity);
    selectItem(entity);
}

void EditorSystem::prefabCreationHandler(const std::string& name) {
    // A name for which the manager gives no entity ends here. An entity without a Transform is
    // still added and selected, only not placed.
    const EntityPtr entity = prefabManager_ ? prefabManager_->getFromPool(name) : nullptr;
    if (!entity) return;
    if (const auto transform = entity->get<Transform>()) {
        const RenderSettings render = RenderSettings::current();
        const Transform* cam = camera();
        transform->x = (cam ? cam->x : 0) + render.renderWidth * 0.5;
        transform->y = (cam ? cam->y : 0) + render.renderHeight * 0.5;
    }
    engine_->addEntity(entity);
    selectItem(entity);
}

void EditorSystem::deleteEntityHandler(const EntityPtr& entity) {
    // The selection is dropped first, so that neither dragging nor the windows hold on to the
    // entity while it is taken out.
    selectItem(nullptr);
    DataOperations::removeEntity(*engine_, entity);
}

void EditorSystem::updateEntityHandler() {
    if (_selectedItem && prefabManager_) prefabManager_->invalidate(*_selectedItem);
    const EntityPtr entity = _selectedItem;
    // Selecting the same entity again takes a new drag offset and makes the windows show its
    // changed values, unless it is locked.
    selectItem(entity);
}

void EditorSystem::updateResourcesHandler() {
    // This system leaves the engine at once; the new one takes the title when it joins.
    BrenApp::instance->reloadResources(DataOperations::engineToXML(*engine_, *prefabManager_),
                                       config_->curXMLfile);
}

void EditorSystem::clearHandler() {
    // Captures nothing, because the state change may remove this system. The name is cleared
    // before the change, so an editor system that joins during it already reads the empty name.
    // During an engine update the call waits for the end, since the change would pull the lists
    // from under the running systems.
    const auto clear = [] {
        BrenApp::config->curXMLfile = "";
        BrenApp::instance->changeState("editor");
        refreshTitle();
    };
    if (engine_->updating())
        atUpdateEnd(clear);
    else
        clear();
}

void EditorSystem::saveHandler() {
    const Document document = DataOperations::engineToXML(*engine_, *prefabManager_);
    // The callback takes the name from the finished save, which may differ from the proposed one,
    // and reaches the config through the application because it may run after this system is gone.
    XMLOperations::saveXML(config_->curXMLfile + ".xml", *document, [](const std::string& savedName) {
        BrenApp::config->curXMLfile = withoutExtension(savedName);
        refreshTitle();
    });
}

void EditorSystem::loadHandler() {
    XMLOperations::getXML([](const pugi::xml_document& picked, const std::string& fileName) {
        // The picked document is only lent to the callback, so a copy is made that lasts until the
        // deferred call.
        auto document = std::make_shared<pugi::xml_document>();
        document->reset(picked);
        atUpdateEnd([document, fileName] {
            // The state changes first, so that the scene is loaded into the new state and not into
            // the one being left. The name is set after that change, hence the explicit title
            // refresh at the end.
            BrenApp::instance->changeState("editor");
            BrenApp::config->curXMLfile = withoutExtension(fileName);
            BrenApp::instance->loadSceneFile(document);
            refreshTitle();
        });
    });
}

void EditorSystem::testHandler() {
    atUpdateEnd([] {
        // The scene is written out before the state change, which would otherwise leave nothing of
        // it to carry over into the test.
        Document document = DataOperations::engineToXML(*BrenApp::engine, *BrenApp::prefabManager);
        BrenApp::instance->changeState(testState(BrenApp::config->curXMLfile));
        BrenApp::instance->loadSceneFile(std::move(document));
    });
}

void EditorSystem::snapshot() {
    // The oldest document makes room before the new one is added, so the list settles at one below
    // the limit: with prevStepsMax 10 and 9 stored, one is erased and the new one brings it back
    // to 9.
    if (static_cast<int>(prevStepsXMLs.size()) + 1 >= prevStepsMax)
        prevStepsXMLs.erase(prevStepsXMLs.begin());
    prevStepsXMLs.push_back(DataOperations::engineToXML(*engine_, *prefabManager_));
}

}  // namespace brenvale::systems
