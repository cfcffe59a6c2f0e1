#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "brenvale/objects/RenderData.h"
#include "brenvale/utils/CombSort.h"
#include "platform/reflect/ClassInfo.h"

namespace brenvale::utils {

// Angle conversions, the hit test of a turned box, interpolation and the in-place sort of
// the depth-sorted layer. Angles are radians unless a name says otherwise.
class MathOperations {
public:
    using Point = objects::Point;

    // Truncated on purpose: data authored against these exact values must land where it did.
    static constexpr double deg2rad = 0.0174532925;
    static constexpr double rad2deg = 57.2957795;

    // The scratch result of getPointSub with the cache; the next such call overwrites it.
    static Point cachedPoint;

    // a - b. With cache, the result is also left in cachedPoint.
    static Point getPointSub(const Point& a, const Point& b, bool cache = true);

    // The point (px, py) in the frame of a box centred at (cx, cy) and turned by angle. The
    // frame's y axis points against the world's.
    static double xToOBBSpace(double px, double py, double cx, double cy, double angle);
    static double yToOBBSpace(double px, double py, double cx, double cy, double angle);

    // Strictly inside the w by h box centred at (cx, cy) and turned by angle: a point on an
    // edge is outside.
    static bool pointInOBB(double px, double py, double cx, double cy, double angle, double w, double h);

    // Not clamped: t outside 0…1 extrapolates.
    static double lerp(double a, double b, double t) { return (1 - t) * a + t * b; }

    // Sorts the first count objects in place, ascending by their numeric field named key, by
    // comb sort (not stable). An object without that field, a field that is not a number, or
    // an empty pointer keys as NaN and so never moves past another.
    template <class P>
    static void sortOnLength(std::span<P> list, std::size_t count, std::string_view key) {
        combSort(list, count, [key](const P& item) { return numericField(item ? &*item : nullptr, key); });
    }

private:
    static double numericField(const platform::reflect::Object* item, std::string_view key);
};

}  // namespace brenvale::utils
