#pragma once

namespace platform::gpu {

// A pixel rectangle counted from the top-left, y growing downward.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

}  // namespace platform::gpu
