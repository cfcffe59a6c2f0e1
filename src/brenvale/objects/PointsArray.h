#pragma once

#include <vector>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// A polygon's corners as the flat list x0, y0, x1, y1, ... Read and written through its codec only.
class PointsArray : public platform::reflect::Object {
    BV_REFLECT(PointsArray)
public:
    std::vector<double> points{-1, 0, 0, -1, 1, 0};
};

}  // namespace brenvale::objects
