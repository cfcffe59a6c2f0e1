/*
 * Lays out one row per point with an input for each coordinate, and edits the live array in place.
 * Each row's handlers capture their index when the form is built, so changing a coordinate only
 * reports the edit, while adding or removing a point also asks for a resize because the rows no
 * longer match the array.
 */
#include <string>

#include "brenvale/objects/PointsArray.h"
#include "brenvale/views/valueEditors/PointsArrayValueEditor.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

using objects::PointsArray;

namespace {
constexpr double headerHeight = 20;
constexpr double rowHeight = 20;
// A polygon needs three corners.
constexpr std::size_t fixedPoints = 3;
}  // namespace

PointsArrayValueEditor::PointsArrayValueEditor(const NameValuePair& pair, double width)
    : Editor(pair, width) {
    const auto polygon = heldValue<PointsArray>();
    addLabel("three points minimum", half(), 0, width - half());
    // Two coordinates make a point; with 7 coordinates there are 3 rows and the last number is not
    // shown.
    const std::size_t points = polygon->points.size() / 2;
    for (std::size_t i = 0; i < points; ++i) {
        const double top = headerHeight + rowHeight * double(i);
        addLabel(std::to_string(i) + ":", half() - 20, top, 20);
        for (std::size_t axis = 0; axis < 2; ++axis) {
            // The y of point 2 is at index 2 * 2 + 1 = 5.
            const std::size_t at = 2 * i + axis;
            auto input = addInput(platform::reflect::numberToText(polygon->points[at]),
                                  half() + 10 + 52 * double(axis), top, 50);
            // The raw pointer keeps the input from owning itself through its own signal. The index
            // is checked again because the array may have become shorter since the row was built.
            input->changeSignal.add(this, [this, at, in = input.get()] {
                const auto live = liveValue<PointsArray>();
                if (!live || at >= live->points.size()) return;
                if (in->text().empty()) in->setText("0");
                live->points[at] = platform::reflect::textToNumber(in->text());
                sendEdited();
            });
        }
        // Points 0 to 2 get no remove button, which keeps this form from going below a triangle.
        if (i < fixedPoints) continue;
        addButton("-", half() - 40, top, 18, 18)->clickSignal.add(this, [this, i] {
            const auto live = liveValue<PointsArray>();
            if (!live || 2 * i + 1 >= live->points.size()) return;
            // Removes both coordinates at once: for point 3 these are indexes 6 and 7, and the
            // later points move down by two.
            live->points.erase(live->points.begin() + std::ptrdiff_t(2 * i),
                               live->points.begin() + std::ptrdiff_t(2 * i + 2));
            sendEditedAndResize();
        });
    }
    addButton("- add -", half(), headerHeight + rowHeight * double(points) + 5, 50, 30)
        ->clickSignal.add(this, [this] {
            const auto live = liveValue<PointsArray>();
            if (!live) return;
            // The new point starts at the origin, after the last one.
            live->points.insert(live->points.end(), {0, 0});
            sendEditedAndResize();
        });
    // Room for the add button below the rows.
    height = headerHeight + rowHeight * double(points) + 35;
}

}  // namespace brenvale::views::valueEditors
