/*
 * Builds the editing rows for a path, one for each waypoint, and a button below them that appends
 * one. A waypoint is three numbers in a flat list: x, y and rotation. Places are read from the
 * bound entity's transform at the moment of the click, and showing a waypoint hands its numbers to
 * the path's move signal. Each handler fetches the live path again and checks its row number,
 * since the path may have changed after the rows were built.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "brenvale/components/Transform.h"
#include "game/objects/Waypoints.h"
#include "game/views/valueEditors/ListWidgetRows.h"
#include "game/views/valueEditors/WaypointsValueEditor.h"
#include "platform/ecs/Entity.h"
#include "platform/reflect/Record.h"

namespace game::views::valueEditors {

using brenvale::views::valueEditors::NameValuePair;
using objects::Waypoints;
using platform::reflect::Value;

namespace {

// Where the path's entity stands: x, y and rotation; nothing without a bound entity.
std::optional<std::array<double, 3>> placeOf(const Waypoints& path) {
    // The path does not keep its entity alive; locking holds it while the transform is read.
    const auto entity = path.entity.lock();
    const auto transform = entity ? entity->get<brenvale::components::Transform>() : nullptr;
    if (!transform) return std::nullopt;
    return std::array<double, 3>{transform->x, transform->y, transform->rotation};
}

}  // namespace

WaypointsValueEditor::WaypointsValueEditor(const NameValuePair& pair, double width) : Editor(pair, width) {
    const auto path = heldValue<Waypoints>();
    // Showing, taking and adding a place need the entity the editing overlay bound.
    const bool bound = !path->entity.expired();
    const std::size_t rows = path->count();
    for (std::size_t i = 0; i < rows; ++i) {
        const double top = rowTop(i);
        addLabel(std::to_string(i), 0, top, 20);
        auto show = addButton("M", 22, top, 20, 18);
        // This is settled once, when the row is built. The entity can still go away later, so the
        // handler locks it again.
        show->enabled = bound;
        show->clickSignal.add(this, [this, i] {
            const auto live = liveValue<Waypoints>();
            if (!live || i >= live->count()) return;
            const auto entity = live->entity.lock();
            if (!entity) return;
            Value at = Value::newRecord();
            // Waypoint i starts at 3 * i: waypoint 1 is made of items 3, 4 and 5.
            at.record().set("x", live->points[3 * i]);
            at.record().set("y", live->points[3 * i + 1]);
            at.record().set("rotation", live->points[3 * i + 2]);
            // Nothing is moved here, and no edit is sent because the points stay as they were;
            // acting on the place is up to the signal's listeners.
            live->moveSignal.dispatch(entity, at);
        });
        auto take = addButton("R", 44, top, 20, 18);
        take->enabled = bound;
        take->clickSignal.add(this, [this, i] {
            const auto live = liveValue<Waypoints>();
            if (!live || i >= live->count()) return;
            const auto place = placeOf(*live);
            if (!place) return;
            // The three numbers are overwritten in place, so the row count holds and no resize is
            // needed.
            std::copy(place->begin(), place->end(), live->points.begin() + std::ptrdiff_t(3 * i));
            sendEdited();
        });
        addButton("-", 66, top, 20, 18)->clickSignal.add(this, [this, i] {
            const auto live = liveValue<Waypoints>();
            if (!live || i >= live->count()) return;
            // All three numbers go at once, or the later waypoints would be read with their x, y
            // and rotation shifted.
            live->points.erase(live->points.begin() + std::ptrdiff_t(3 * i),
                               live->points.begin() + std::ptrdiff_t(3 * i + 3));
            sendEditedAndResize();
        });
    }
    auto add = addButton("+", 22, rowTop(rows), 20, 18);
    add->enabled = bound;
    add->clickSignal.add(this, [this] {
        const auto live = liveValue<Waypoints>();
        if (!live) return;
        const auto place = placeOf(*live);
        if (!place) return;
        // A trailing part of a point is no waypoint; the new one follows the whole ones.
        live->points.resize(3 * live->count());
        // With 410, 90, 0, 7 the count is 1: the 7 has been cut off, and the new place becomes
        // items 3 to 5.
        live->points.insert(live->points.end(), place->begin(), place->end());
        sendEditedAndResize();
    });
    height = heightWithRows(rows);
}

}  // namespace game::views::valueEditors
