/*
 * Holds a width and a height together, both zero until set.
 */
#pragma once

namespace platform::host {

struct Size {
    int width = 0;
    int height = 0;
};

}  // namespace platform::host
