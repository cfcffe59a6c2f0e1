// The editor's command step and picking.
#include <algorithm>
#include <numeric>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/InputHandler.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/node/SpriteRendererNode.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/objects/RenderLayer.h"
#include "brenvale/systems/EditorSystem.h"
#include "brenvale/systems/InputSystem.h"
#include "brenvale/systems/RenderSettings.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/MathOperations.h"
#include "brenvale/utils/PrefabManager.h"

namespace brenvale::systems {

using components::InputHandler;
using components::Transform;
using utils::DataOperations;
using utils::MathOperations;

namespace {

// True on the single frame after a press: InputSystem::keyDown stores 0 and the next
// InputSystem::update raises it to 1, so a command tied to this runs once however long the key
// stays down.
bool firstFrame(const InputHandler& in, int key) {
    return in.keys[key] == 1;
}
// Also true on all later frames of the press, which makes moves and turns repeat. A key pressed
// but not yet counted, at 0, is not held.
bool held(const InputHandler& in, int key) {
    return in.keys[key] > 0;
}
// Unlike held(), this includes the 0 of a press that no update has counted yet.
bool down(const InputHandler& in, int key) {
    return in.keys[key] != InputHandler::keyUp;
}
// +1 when only the first key is held, -1 when only the second, else 0.
double axis(const InputHandler& in, int plus, int minus) {
    return (held(in, plus) ? 1 : 0) - (held(in, minus) ? 1 : 0);
}

// Accepts null, so callers can hand over an empty selection or a pick that hit nothing. An entity
// without EditorProperties stays as it is.
void setLocked(const std::shared_ptr<platform::ecs::Entity>& entity, bool locked) {
    if (!entity) return;
    if (const auto properties = entity->get<components::EditorProperties>()) properties->bLocked = locked;
}

// Inner entries spread evenly between the first and the last along one coordinate.
void distribute(const std::vector<std::shared_ptr<platform::ecs::Entity>>& entries, double Transform::*c) {
    // Entries are taken in selection order, not sorted by position. With x at 0, 10 and 90 the
    // step is (90 - 0) / 2 = 45, so the middle entry moves to 45. Below three entries there is
    // nothing between the ends, and a single one would make the divisor 0.
    const std::size_t n = entries.size();
    if (n < 3) return;
    const auto first = entries.front()->get<Transform>(), last = entries.back()->get<Transform>();
    if (!first || !last) return;
    const double step = ((*last).*c - (*first).*c) / static_cast<double>(n - 1);
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (const auto t = entries[i]->get<Transform>())
            (*t).*c = (*first).*c + static_cast<double>(i) * step;
}

// Every entry at the mean of the entries along one coordinate.
void align(const std::vector<std::shared_ptr<platform::ecs::Entity>>& entries, double Transform::*c) {
    // Two passes, so that writing cannot disturb the sum: y values of 10, 20 and 60 add up to 90
    // and all three become 30. Entries without a Transform count in neither pass.
    double sum = 0;
    std::size_t count = 0;
    for (const auto& e : entries)
        if (const auto t = e->get<Transform>()) {
            sum += (*t).*c;
            ++count;
        }
    if (count == 0) return;
    for (const auto& e : entries)
        if (const auto t = e->get<Transform>()) (*t).*c = sum / static_cast<double>(count);
}

}  // namespace

EditorSystem::EntityPtr EditorSystem::getEntityUnderMouse(bool includeLocked) const {
    const InputHandler* in = input();
    if (!in || !engine_) return nullptr;
    EntityPtr taken;
    int takenLayer = 0;
    for (const auto& node : *engine_->getNodeList<node::SpriteRendererNode>()) {
        if (!includeLocked && node->editorProperties->bLocked) continue;
        const Transform& t = *node->transform;
        const auto& drawable = node->display->drawable;
        if (!drawable) continue;
        // The box is built from the scaled drawable: offset leads from the transform's position to
        // the box's corner, and half the size leads on to its centre. With x 100, offset -10,
        // width 20 and scale 2, w is 40 and cx is 100 - 20 + 20 = 100.
        const double w = drawable->rect.width * t.scale_x, h = drawable->rect.height * t.scale_y;
        const double cx = t.x + drawable->offset.x * t.scale_x + w / 2;
        const double cy = t.y + drawable->offset.y * t.scale_y + h / 2;
        if (!MathOperations::pointInOBB(in->mouseWorldX, in->mouseWorldY, cx, cy, t.rotation, w, h)) continue;
        // A sprite without a layer counts as layer 0. The comparison is strict, so of hits on
        // layers 1, 1 and 2 the third is taken, while of two hits on layer 1 the first stays.
        const int layer = node->display->layer ? node->display->layer->value() : 0;
        if (!taken || layer > takenLayer) {
            taken = node->entity;
            takenLayer = layer;
        }
    }
    return taken;
}

// The order of the steps matters: panning shuts out everything after it, file commands and undo
// come before anything that touches the selection, and the pointer comes last. With the pointer
// outside the render area no command runs, and the end of a drag is noticed only once it is back.
void EditorSystem::updateInput() {
    InputHandler* const inPtr = input();
    if (!inPtr || inPtr->mouseIsOutside) return;
    const InputHandler& in = *inPtr;

    if (firstFrame(in, keyTab)) bSnapToGrid = !bSnapToGrid;

    // Holding Space or the middle button reserves the frame for panning, even before the main
    // button is pressed, so a pan never picks or moves an entity.
    if (down(in, keySpace) || in.middleMouseIsDown) {
        if (in.mouseIsDown)
            if (Transform* cam = camera()) {
                if (in.mouseDownTimer == 1 || !panReferenceSet) {
                    cameraDragInitialX = cam->x;
                    cameraDragInitialY = cam->y;
                    cameraDragMouseInitialX = in.mouseX;
                    cameraDragMouseInitialY = in.mouseY;
                    panReferenceSet = true;
                } else {
                    // The camera moves against the pointer, which keeps the grabbed world point
                    // under it. With the camera at 100 and a press at 400, a pointer at 430 puts
                    // the camera at 70: 400 + 100 and 430 + 70 are both 500. This needs mouseX,
                    // since mouseWorldX already contains the camera position.
                    cam->x = cameraDragInitialX + cameraDragMouseInitialX - in.mouseX;
                    cam->y = cameraDragInitialY + cameraDragMouseInitialY - in.mouseY;
                }
            }
        return;
    }
    // A later pan takes a reference of its own.
    if (!in.mouseIsDown) panReferenceSet = false;

    // The file commands may change the state, which takes this system out of the engine at the end
    // of the update: nothing below runs in that frame.
    if (firstFrame(in, keyF2)) return saveHandler();
    if (firstFrame(in, keyF3)) return saveAsHandler();
    if (firstFrame(in, keyF4)) return testHandler();
    if (firstFrame(in, keyF6)) return loadHandler();
    if (firstFrame(in, keyF12)) return clearHandler();

    if (bStepsEnabled && undoStep(in)) return;

    // Read once before the commands, so that a selection change made by one of them cannot alter
    // the answer for the next.
    const bool blocked = _selectionBlocked;
    const bool shift = down(in, keyShift);
    if (firstFrame(in, keyDelete) && !blocked) {
        // The selection goes first, and with Shift the unlocked entity then found under the
        // pointer goes too. Clearing comes last because removeSelection() still needs the entries,
        // and no removed entity may stay selected.
        removeSelection();
        if (shift) DataOperations::removeEntity(*engine_, getEntityUnderMouse());
        clearSelection();
    }
    if (firstFrame(in, keyInsert) || (in.rightMouseDownTimer == 1 && !blocked)) duplicateSelection();
    if (firstFrame(in, keyEscape)) clearSelection();
    if (firstFrame(in, keyU) && !blocked) {
        clearSelection();
        // Locked entities are skipped by a normal pick, so this one has to include them.
        if (const EntityPtr entity = getEntityUnderMouse(true)) {
            setLocked(entity, false);
            selectItem(entity);
        }
        if (shift) {
            clearSelection();
            for (const auto& node : *engine_->getNodeList<node::SpriteRendererNode>())
                node->editorProperties->bLocked = false;
        }
    }
    if (firstFrame(in, keyL) && !blocked) {
        setLocked(_selectedItem, true);
        for (const auto& entry : _multipleSelection) setLocked(entry, true);
        clearSelection();
        // Picked after the selection has been locked: those entries are now skipped, and the
        // unlocked entity found beneath them is locked as well.
        if (shift) setLocked(getEntityUnderMouse(), true);
    }
    if (!_multipleSelection.empty()) alignSelection(in);
    if (_selectedItem)
        if (const auto sprite = _selectedItem->get<components::SpriteRenderer>(); sprite && sprite->layer) {
            // The layer stays within 0 and renderLayers - 1: with 4 render layers, Page Up on
            // layer 3 leaves it at 3.
            const int layer = sprite->layer->value();
            if (firstFrame(in, keyPageUp))
                sprite->layer->setValue(std::min(layer + 1, RenderSettings::current().renderLayers - 1));
            if (firstFrame(in, keyPageDown)) sprite->layer->setValue(std::max(layer - 1, 0));
        }
    // The keys move the selection as it stood before this frame's click, which pointerSelection()
    // handles afterwards.
    moveSelection(in);
    pointerSelection(in);
}

void EditorSystem::clearSelection() {
    selectItem(nullptr);
    _multipleSelection.clear();
}

void EditorSystem::removeSelection() {
    // After a plain click the same entity is both the single selection and the one list entry, so
    // the early return keeps it from being removed twice. The caller empties both.
    if (_selectedItem) {
        DataOperations::removeEntity(*engine_, _selectedItem);
        return;
    }
    for (const auto& entry : _multipleSelection) DataOperations::removeEntity(*engine_, entry);
}

void EditorSystem::duplicateSelection() {
    const InputHandler* in = input();
    if (!in || !prefabManager_) return;
    const auto place = [&](const EntityPtr& copy, double dx, double dy) {
        engine_->addEntity(copy);
        if (const auto t = copy->get<Transform>()) {
            t->x = in->mouseWorldX + dx;
            t->y = in->mouseWorldY + dy;
            applySnapping(*t);
        }
    };
    if (_selectedItem) {
        const EntityPtr copy = prefabManager_->copy(*_selectedItem);
        place(copy, 0, 0);
        selectItem(copy);
        return;
    }
    if (_multipleSelection.empty()) return;
    // The first entry lands on the pointer and the others keep their distance to it: entries at x
    // 100 and 130 with the pointer at 500 give copies at 500 and 530, before each is snapped.
    const auto origin = _multipleSelection.front()->get<Transform>();
    std::vector<EntityPtr> copies;
    for (const auto& entry : _multipleSelection) {
        const auto t = entry->get<Transform>();
        const EntityPtr copy = prefabManager_->copy(*entry);
        place(copy, t && origin ? t->x - origin->x : 0, t && origin ? t->y - origin->y : 0);
        copies.push_back(copy);
    }
    // Replaced only after the loop, which is still walking the old list. The copies become the
    // selection, so the next command acts on them.
    _multipleSelection = std::move(copies);
    drawSelectionHandler(nullptr);
}

void EditorSystem::alignSelection(const InputHandler& in) {
    if (firstFrame(in, keyOpenBracket)) align(_multipleSelection, &Transform::y);
    if (firstFrame(in, keyCloseBracket)) align(_multipleSelection, &Transform::x);
    if (firstFrame(in, keyComma)) distribute(_multipleSelection, &Transform::x);
    if (firstFrame(in, keyFullStop)) distribute(_multipleSelection, &Transform::y);
}

void EditorSystem::moveSelection(const InputHandler& in) {
    const bool shift = held(in, keyShift);
    const bool ctrl = held(in, keyCtrl);
    const double move = shift ? 6 : 1, turnStep = shift ? 0.11 : 0.01, scaleStep = shift ? 0.11 : 0.01;
    const double dx = move * axis(in, keyD, keyA), dy = move * axis(in, keyS, keyW);
    double turn = 0;
    // Without Ctrl, Q and E turn a little on each frame. With Ctrl the turn is a single 45 degree
    // step, negative for E and positive for Shift; E wins if both start on the same frame.
    // Rotation is in radians.
    if (!ctrl) {
        turn = turnStep * axis(in, keyQ, keyE);
    } else if (firstFrame(in, keyE)) {
        turn = -45 * MathOperations::deg2rad;
    } else if (firstFrame(in, keyShift)) {
        turn = 45 * MathOperations::deg2rad;
    }
    const double sx = scaleStep * axis(in, keyZ, keyX), sy = scaleStep * axis(in, keyC, keyV);
    if (_selectedItem) {
        if (dx == 0 && dy == 0 && turn == 0 && sx == 0 && sy == 0) return;
        if (const auto t = _selectedItem->get<Transform>()) {
            t->x += dx;
            t->y += dy;
            t->rotation += turn;
            t->scale_x += sx;
            t->scale_y += sy;
        }
        return drawSelectionHandler(nullptr);
    }
    // A group takes only the shift in position, not the turn or scale. It is redrawn even when
    // nothing moved, so what alignSelection() did just before shows too.
    if (_multipleSelection.size() < 2) return;
    for (const auto& entry : _multipleSelection)
        if (const auto t = entry->get<Transform>()) {
            t->x += dx;
            t->y += dy;
        }
    drawSelectionHandler(nullptr);
}

void EditorSystem::pointerSelection(const InputHandler& in) {
    const bool blocked = _selectionBlocked;
    // Ctrl must have been down since an earlier frame; pressed on the same frame as the button, it
    // leaves the click a plain one.
    if (in.mouseIsDown && !blocked && in.keys[keyCtrl] > 1) {
        // Toggles once per press; the remaining frames of the press end here.
        if (in.mouseDownTimer != 1) return;
        const EntityPtr entity = getEntityUnderMouse();
        if (!entity) return;
        if (_multipleSelection.empty()) {
            selectItem(entity);
            _multipleSelection.push_back(entity);
        } else {
            // From the second entry on, the list alone is the selection. A click on A and a Ctrl
            // click on B give A and B; another Ctrl click on A leaves B.
            selectItem(nullptr);
            // Entities have no names of their own here: an entry is the same entity.
            const auto it = std::find(_multipleSelection.begin(), _multipleSelection.end(), entity);
            if (it != _multipleSelection.end())
                _multipleSelection.erase(it);
            else
                _multipleSelection.push_back(entity);
        }
        return drawSelectionHandler(nullptr);
    }
    if (in.mouseIsDown && !blocked) {
        // _dragMode marks a press already handled, so picking happens on its first frame only and
        // the selection stays put while the pointer moves over other entities.
        if (_dragMode) return;
        _dragMode = true;
        const EntityPtr entity = getEntityUnderMouse();
        selectItem(entity);
        _multipleSelection.clear();
        if (entity) _multipleSelection.push_back(entity);
        return;
    }
    if (_dragMode) {
        _dragMode = false;
        showEntitySignal.dispatch(_selectedItem);
    }
}

bool EditorSystem::undoStep(const InputHandler& in) {
    if (held(in, keyBackspace)) {
        // The last snapshot is the one to leave and the one before it is loaded: from A, B, C this
        // loads B and keeps A, B. With fewer than two there is nothing to go back to, but the key
        // still holds off the other commands.
        if (prevStepsXMLs.size() < 2) return true;
        const auto previous = prevStepsXMLs[prevStepsXMLs.size() - 2];
        _multipleSelection.clear();
        selectItem(nullptr);
        DataOperations::clearEngine(*engine_);
        // The input record, camera and panel are made anew around the loaded scene. Returning true
        // then stops updateInput(), which was working with the replaced record.
        InputSystem::createInputHandler(*engine_, config_);
        engine_->addEntity(createEditorViewport());
        engine_->addEntity(createEditorPanel());
        DataOperations::XMLtoEngine(previous.get(), *engine_, *prefabManager_, *assetManager_);
        prevStepsXMLs.pop_back();
        return true;
    }
    bool idle = !in.mouseIsDown;
    for (const int32_t key : in.keys) idle = idle && key == InputHandler::keyUp;
    // Input of any kind arms bToSave and the first idle frame after it takes the snapshot, so
    // holding a key for 40 frames yields one undo step, not 40.
    if (!idle && !bToSave) bToSave = true;
    if (idle && bToSave) {
        bToSave = false;
        snapshot();
    }
    return false;
}

}  // namespace brenvale::systems
