/*
 * Projects a point into a turned box's own frame to reduce the hit test to two range checks, and
 * reads the sort keys by field name.
 */
#include "brenvale/utils/MathOperations.h"

#include <cmath>
#include <limits>

#include "platform/reflect/Value.h"

namespace brenvale::utils {

MathOperations::Point MathOperations::cachedPoint;

MathOperations::Point MathOperations::getPointSub(const Point& a, const Point& b, bool cache) {
    const Point d{a.x - b.x, a.y - b.y};
    if (cache) cachedPoint = d;
    return d;
}

// Turning by the opposite angle undoes the box's rotation. For a box at the origin turned by a
// quarter, the point (0, 1) gets x = 1 and y = 0.
double MathOperations::xToOBBSpace(double px, double py, double cx, double cy, double angle) {
    const double a = -angle;
    return std::cos(a) * (px - cx) - std::sin(a) * (py - cy);
}

double MathOperations::yToOBBSpace(double px, double py, double cx, double cy, double angle) {
    const double a = -angle;
    return -(std::sin(a) * (px - cx) + std::cos(a) * (py - cy));
}

bool MathOperations::pointInOBB(double px, double py, double cx, double cy, double angle, double w,
                                double h) {
    const double y = yToOBBSpace(px, py, cx, cy, angle);
    // The negated form also rejects a NaN coordinate, and a miss here saves computing x.
    if (!(-h / 2 < y && y < h / 2)) return false;
    const double x = xToOBBSpace(px, py, cx, cy, angle);
    return -w / 2 < x && x < w / 2;
}

double MathOperations::numericField(const platform::reflect::Object* item, std::string_view key) {
    if (!item) return std::numeric_limits<double>::quiet_NaN();
    const platform::reflect::Value v = platform::reflect::getField(*item, key);
    return v.isNumeric() ? v.toNumber() : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace brenvale::utils
