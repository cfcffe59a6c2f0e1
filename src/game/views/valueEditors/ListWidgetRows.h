#pragma once

#include <cstddef>

namespace game::views::valueEditors {

// The rows of the game's list widgets: below the field's name, one row after another.
constexpr double firstRowTop = 20;
constexpr double rowHeight = 20;

constexpr double rowTop(std::size_t row) {
    return firstRowTop + rowHeight * double(row);
}

// The widget's height with that many rows and a last row for adding.
constexpr double heightWithRows(std::size_t rows) {
    return rowTop(rows) + 25;
}

}  // namespace game::views::valueEditors
