/*
 * Turns a path's waypoints into attribute text and back, and copies, compares and assigns them.
 * The points are one flat list of numbers, written in order without marking where a waypoint ends.
 * Copying and assigning both go through the same helper, so neither carries over the entity a path
 * is bound to.
 */
#include "game/views/valueEditors/WaypointsValueEditor.h"

#include "brenvale/views/valueEditors/ListCodec.h"
#include "brenvale/views/valueEditors/QuotedList.h"
#include "game/objects/Waypoints.h"
#include "platform/reflect/NumberText.h"

namespace game::views::valueEditors {

using objects::Waypoints;
using Codec = brenvale::views::valueEditors::ListCodec<Waypoints>;

namespace {

// The points only: a copy has no entity and a signal of its own.
void assign(Waypoints& to, const Waypoints& from) {
    to.points = from.points;
}

}  // namespace

std::string WaypointsValueEditor::serialize(const std::string& name, const Value& value) {
    const auto held = Codec::held(value);
    // No path held gives empty text, unlike a path without points, which goes on as [].
    if (!held) return {};
    std::string text = "[";
    for (std::size_t i = 0; i < held->points.size(); ++i) {
        if (i > 0) text += ',';
        text += platform::reflect::numberToText(held->points[i]);
    }
    return brenvale::views::valueEditors::attributeText(name, text + "]");
}

Value WaypointsValueEditor::deserialize(const std::string& text) {
    auto value = std::make_shared<Waypoints>();
    const auto items = brenvale::views::valueEditors::readQuotedList(text);
    // The items 410,90 leave the path empty, but four items are all kept, the fourth as an
    // incomplete waypoint.
    if (items.size() >= 3)
        for (const Value& item : items) value->points.push_back(item.toNumber());
    return value;
}

Value WaypointsValueEditor::copy(const Value& value) {
    return Codec::copy(value, assign);
}

bool WaypointsValueEditor::compare(const Value& a, const Value& b) {
    const auto left = Codec::held(a);
    const auto right = Codec::held(b);
    // The same numbers in the same order are needed; a value that holds no path equals nothing,
    // not even another such value.
    return left && right && left->points == right->points;
}

void WaypointsValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    Codec::setTo(target, field, source, assign);
}

}  // namespace game::views::valueEditors
