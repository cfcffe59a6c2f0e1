#pragma once

namespace brenvale::utils {

// An axis-aligned box.
struct AABB {
    double min_x = 0;
    double min_y = 0;
    double max_x = 0;
    double max_y = 0;

    // Boxes that only touch overlap.
    bool overlap(const AABB& other) const {
        return !(other.min_x - max_x > 0 || other.min_y - max_y > 0 || min_x - other.max_x > 0 ||
                 min_y - other.max_y > 0);
    }
};

}  // namespace brenvale::utils
