/*
 * Turns shape definitions into convex pieces with area, centroid and moment, and combines those
 * pieces into the mass, centre and moment of one body. A circle is measured directly; boxes and
 * polygons become outlines that pass through convexParts, which cleans them, checks for crossings,
 * fixes the winding and splits what is concave. Each part that comes out is measured by
 * polygonPiece. The helpers depend on that order: the convexity test and the decomposition expect
 * a cleaned, non-crossing outline of positive area. Scaling works on the definitions themselves,
 * before any pieces are made. Nothing here keeps state between calls.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "platform/physics/Chipmunk.h"

namespace platform::physics {

namespace {

struct PolylineDeleter {
    void operator()(cpPolyline* line) const { cpPolylineFree(line); }
};
// cpTrue frees the polylines in the set along with it, so vertices must be copied out while the
// set is alive.
struct PolylineSetDeleter {
    void operator()(cpPolylineSet* set) const { cpPolylineSetFree(set, cpTrue); }
};
using PolylinePtr = std::unique_ptr<cpPolyline, PolylineDeleter>;
using PolylineSetPtr = std::unique_ptr<cpPolylineSet, PolylineSetDeleter>;

// Twice the signed area of the triangle o, a, b; positive when the path turns +x toward +y. For
// (0,0), (1,0), (1,1) it is 1.
double cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum over the closed loop. The square (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4;
// the opposite winding gives -4. An empty span gives 0.
double signedArea(std::span<const Vec2> points) {
    double twice = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2.0;
}

// The cross product equals both edge lengths times the sine of the turn, so scaling the tolerance
// by the lengths makes it a limit on the angle for long edges. A reversal has sine 0 too, which is
// how spikes are caught.
bool nearlyCollinear(Vec2 prev, Vec2 p, Vec2 next) {
    const double lengths = std::hypot(p.x - prev.x, p.y - prev.y) * std::hypot(next.x - p.x, next.y - p.y);
    return std::abs(cross(prev, p, next)) <= 1e-12 * std::max(1.0, lengths);
}

// Drops repeated points and points on a straight run (spikes included), which add no area and would
// confuse the convexity and crossing tests.
std::vector<Vec2> cleaned(std::span<const Vec2> outline) {
    std::vector<Vec2> points;
    for (const Vec2 p : outline) {
        if (points.empty() || !(points.back() == p)) points.push_back(p);
    }
    while (points.size() > 1 && points.front() == points.back()) points.pop_back();
    // Removing a point gives its neighbours new angles, so passes repeat until one removes
    // nothing. The result can end with fewer than 3 points, which callers must check.
    bool removed = true;
    while (removed && points.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const std::size_t n = points.size();
            if (nearlyCollinear(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) {
                // The next point slides into slot i and is skipped by ++i; setting `removed` makes
                // sure another pass looks at it.
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    return points;
}

// Tests the bounding box alone, so the answer holds only for a p already known to lie on the line
// through a and b.
bool onSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Touching counts as crossing: an outline whose edges meet anywhere but at shared corners is not simple.
bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Each sign tells which side of one segment an end of the other lies on. Opposite signs for
    // both pairs mean a proper crossing; a zero means an end lies on the other's line, and
    // onSegment then decides.
    const double o1 = cross(a, b, c);
    const double o2 = cross(a, b, d);
    const double o3 = cross(c, d, a);
    const double o4 = cross(c, d, b);
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
    return (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d)) ||
           (o3 == 0 && onSegment(c, d, a)) || (o4 == 0 && onSegment(c, d, b));
}

bool selfCrossing(std::span<const Vec2> points) {
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Starting at i + 2 skips the next edge, which shares a corner with edge i and would count
        // as touching. A triangle thus has no pairs to test, a quadrilateral two.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (segmentsMeet(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) return true;
        }
    }
    return false;
}

// Expects positive area.
bool convex(std::span<const Vec2> points) {
    // A negative turn is a dent, while a straight one passes. Crossings must be ruled out
    // beforehand: a five-pointed star drawn in one stroke turns the same way at each corner and
    // would pass.
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (cross(points[i], points[(i + 1) % n], points[(i + 2) % n]) < 0) return false;
    }
    return true;
}

std::vector<cpVect> toCpVerts(std::span<const Vec2> points) {
    std::vector<cpVect> verts;
    verts.reserve(points.size());
    for (const Vec2 p : points) verts.push_back(toCp(p));
    return verts;
}

// The result buffer is as long as the input because a hull has no more corners than the points it
// is made from. The winding is normalised to positive area afterwards.
std::vector<Vec2> hull(std::span<const Vec2> points) {
    const std::vector<cpVect> verts = toCpVerts(points);
    std::vector<cpVect> result(verts.size());
    const int count = cpConvexHull(static_cast<int>(verts.size()), verts.data(), result.data(), nullptr, 0.0);
    std::vector<Vec2> out;
    for (int i = 0; i < count; ++i) out.push_back(fromCp(result[static_cast<std::size_t>(i)]));
    if (signedArea(out) < 0) std::reverse(out.begin(), out.end());
    return out;
}

// Chipmunk's decomposition aborts unless it gets a closed loop of positive area; both hold here.
// `concavity`: how far a part may dent inward, in px; 0 for exactly convex parts.
std::vector<std::vector<Vec2>> decompose(std::span<const Vec2> points, double concavity) {
    // One extra vertex repeats the first to close the loop: 4 points make a count of 5.
    const int count = static_cast<int>(points.size()) + 1;
    // The vertices sit in the same block, directly behind the header. calloc matches
    // cpPolylineFree, which releases with free().
    PolylinePtr line(static_cast<cpPolyline*>(
        std::calloc(1, sizeof(cpPolyline) + sizeof(cpVect) * static_cast<std::size_t>(count))));
    line->count = count;
    line->capacity = count;
    for (std::size_t i = 0; i < points.size(); ++i) line->verts[i] = toCp(points[i]);
    line->verts[count - 1] = line->verts[0];
    const PolylineSetPtr set(cpPolylineConvexDecomposition(line.get(), concavity));
    std::vector<std::vector<Vec2>> parts;
    for (int i = 0; i < set->count; ++i) {
        const cpPolyline& piece = *set->lines[i];
        std::vector<Vec2> part;
        for (int j = 0; j < piece.count; ++j) part.push_back(fromCp(piece.verts[j]));
        // Cleaning also removes the repeated closing vertex of a piece. Slivers are then dropped,
        // so the list can come back empty even for a valid outline.
        part = cleaned(part);
        if (part.size() < 3) continue;
        if (signedArea(part) < 0) std::reverse(part.begin(), part.end());
        if (signedArea(part) >= kMinArea) parts.push_back(std::move(part));
    }
    return parts;
}

Piece polygonPiece(std::vector<Vec2> vertices) {
    const std::vector<cpVect> verts = toCpVerts(vertices);
    const int n = static_cast<int>(verts.size());
    Piece piece;
    piece.area = cpAreaForPoly(n, verts.data(), 0.0);
    const cpVect centroid = cpCentroidForPoly(n, verts.data());
    piece.centroid = fromCp(centroid);
    // Shifting by the negated centroid puts the axis there, and a mass of 1 makes the result per
    // unit of mass. A 2 x 2 square gives (4 + 4) / 12, about 0.667.
    piece.unitMoment = cpMomentForPoly(1.0, n, verts.data(), cpvneg(centroid), 0.0);
    piece.vertices = std::move(vertices);
    return piece;
}

std::vector<Vec2> boxCorners(const Box& box) {
    const double hw = box.width / 2.0;
    const double hh = box.height / 2.0;
    std::vector<Vec2> corners;
    // This corner order gives positive area. Each corner is turned before the offset is added, so
    // the box spins about its own centre and not about the origin.
    for (const Vec2 k : {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}}) {
        const Vec2 turned = rotated(k, box.rotation);
        corners.push_back({box.offset.x + turned.x, box.offset.y + turned.y});
    }
    return corners;
}

}  // namespace

// The parts of a concave outline, at most kMaxOutlinePieces: exact when that few suffice, else with a
// concavity doubled from a 256th of the outline's size until they fit, else its hull.
std::vector<std::vector<Vec2>> splitConcave(std::span<const Vec2> points, std::string* bounded) {
    std::vector<std::vector<Vec2>> parts = decompose(points, 0.0);
    if (parts.empty()) return {hull(points)};
    if (parts.size() <= kMaxOutlinePieces) return parts;
    const std::size_t exact = parts.size();
    double left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const Vec2 p : points) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const double size = std::max(right - left, bottom - top);
    // The hull stands unless a try below fits. Doubling from size / 256 while below size allows at
    // most eight tries: for a size of 1024, concavities 4, 8 and so on up to 512.
    parts = {hull(points)};
    for (double concavity = size / 256; concavity < size; concavity *= 2) {
        std::vector<std::vector<Vec2>> coarser = decompose(points, concavity);
        if (!coarser.empty() && coarser.size() <= kMaxOutlinePieces) {
            parts = std::move(coarser);
            break;
        }
    }
    if (bounded) {
        *bounded = "concave outline of " + std::to_string(exact) + " convex pieces, more than " +
                   std::to_string(kMaxOutlinePieces) + ": split more coarsely into " +
                   std::to_string(parts.size());
    }
    return parts;
}

// The checks run in a needed order: the point limit comes before the quadratic work, and finite
// coordinates before any cross product. The limit counts points as given, repeats included.
std::vector<std::vector<Vec2>> convexParts(std::span<const Vec2> outline, std::string* bounded) {
    if (outline.size() > kMaxOutlinePoints) {
        if (bounded) {
            *bounded = "outline of " + std::to_string(outline.size()) + " points, more than " +
                       std::to_string(kMaxOutlinePoints) + ": left out";
        }
        return {};
    }
    if (!std::all_of(outline.begin(), outline.end(), [](Vec2 p) { return usable(p); })) return {};
    std::vector<Vec2> points = cleaned(outline);
    if (points.size() < 3) return {};
    // The signed area of a crossing outline is meaningless (a bow tie's is 0), so look for crossings first.
    if (selfCrossing(points)) {
        // The bow tie (0,0), (2,2), (2,0), (0,2) becomes the 2 x 2 square around it.
        std::vector<Vec2> h = hull(points);
        if (h.size() < 3 || signedArea(h) < kMinArea) return {};
        return {std::move(h)};
    }
    const double area = signedArea(points);
    if (std::abs(area) < kMinArea) return {};
    // Both convex and the decomposition read a positive turn as outward, so the winding must be
    // settled before either runs.
    if (area < 0) std::reverse(points.begin(), points.end());
    if (convex(points)) return {std::move(points)};
    return splitConcave(points, bounded);
}

std::vector<Piece> piecesOf(const ShapeDef& shape, std::string* bounded) {
    std::vector<Piece> pieces;
    if (const auto* circle = std::get_if<Circle>(&shape.geometry)) {
        if (!(usable(circle->radius) && circle->radius > 0.0 && usable(circle->offset))) return {};
        Piece piece;
        piece.circle = true;
        piece.centre = circle->offset;
        piece.radius = circle->radius;
        piece.area = std::numbers::pi * circle->radius * circle->radius;
        piece.centroid = circle->offset;
        // A solid disc has moment r^2 / 2 per unit of mass: radius 10 gives 50, with an area of
        // about 314.
        piece.unitMoment = circle->radius * circle->radius / 2.0;
        if (piece.area >= kMinArea) pieces.push_back(std::move(piece));
        return pieces;
    }
    std::vector<Vec2> outline;
    if (const auto* box = std::get_if<Box>(&shape.geometry)) {
        if (!(usable(box->width) && usable(box->height) && box->width > 0.0 && box->height > 0.0 &&
              usable(box->rotation) && usable(box->offset))) {
            return {};
        }
        outline = boxCorners(*box);
    } else {
        const auto& polygon = std::get<Polygon>(shape.geometry);
        if (!usable(polygon.offset)) return {};
        // The offset is baked into the points, so convexParts checks the final coordinates and the
        // pieces need no offset of their own.
        for (const Vec2 p : polygon.points)
            outline.push_back({p.x + polygon.offset.x, p.y + polygon.offset.y});
    }
    for (std::vector<Vec2>& part : convexParts(outline, bounded))
        pieces.push_back(polygonPiece(std::move(part)));
    return pieces;
}

MassProperties massProperties(std::span<const Piece> pieces, std::span<const double> densities) {
    // Weighed by density relative to the densest piece, so that the centre and the spread of the mass stay
    // well defined however small the densities are; the mass is scaled back once at the end.
    const auto densityOf = [&](std::size_t i) {
        // A piece without a matching density counts as 0, as does a negative or unusable one.
        const double d = i < densities.size() ? densities[i] : 0.0;
        return usable(d) && d > 0.0 ? d : 0.0;
    };
    double densest = 0.0;
    for (std::size_t i = 0; i < pieces.size(); ++i) densest = std::max(densest, densityOf(i));
    std::vector<double> weights;
    double total = 0.0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Two pieces of area 100 with densities 2 and 1 weigh 100 and 50. The total of 150 times
        // the densest, 2, times kMassScale gives a mass of 0.3.
        weights.push_back(densest > 0.0 ? densityOf(i) / densest * pieces[i].area : pieces[i].area);
        total += weights.back();
    }
    MassProperties result;
    // No pieces, or no area, leaves all fields at zero and avoids dividing by zero below.
    if (!(total > 0.0)) return result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        result.centre.x += weights[i] * pieces[i].centroid.x / total;
        result.centre.y += weights[i] * pieces[i].centroid.y / total;
    }
    double spread = 0.0;  // moment per unit of mass
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const double dx = pieces[i].centroid.x - result.centre.x;
        const double dy = pieces[i].centroid.y - result.centre.y;
        // Parallel axis theorem, so the centre must be complete before this loop. Two equal pieces
        // of unit moment 50, each 10 px from the centre, give 50 + 100 = 150.
        spread += weights[i] / total * (pieces[i].unitMoment + dx * dx + dy * dy);
    }
    result.mass = (densest > 0.0 ? densest : 1.0) * total * kMassScale;
    // Written as a negation so that NaN is raised too. A 28 x 28 body of density 1e-9 has mass
    // 7.84e-10 and is raised to 1e-9.
    if (!(result.mass >= kMinMass)) {
        result.massRaised = true;
        result.givenMass = result.mass;
        result.mass = kMinMass;
    }
    // Uses the mass after any raise, which keeps moment and mass in proportion.
    result.moment = result.mass * spread;
    return result;
}

// The sign is kept, so a negative scale mirrors a circle's offset; scaled takes the absolute value
// for the radius. (0, 3) gives 3, and (2, 3) gives 2.
double circleScale(double scaleX, double scaleY) {
    return scaleX != 0.0 ? scaleX : scaleY;
}

ShapeDef scaled(const ShapeDef& shape, double scaleX, double scaleY) {
    // Starting from a copy carries over the id, sensor flag, material and filter.
    ShapeDef out = shape;
    if (auto* circle = std::get_if<Circle>(&out.geometry)) {
        const double k = circleScale(scaleX, scaleY);
        circle->radius *= std::abs(k);
        circle->offset = {circle->offset.x * k, circle->offset.y * k};
    } else if (auto* box = std::get_if<Box>(&out.geometry)) {
        if (box->rotation == 0.0 || scaleX == scaleY) {
            box->width *= std::abs(scaleX);
            box->height *= std::abs(scaleY);
            box->offset = {box->offset.x * scaleX, box->offset.y * scaleY};
        } else {
            Polygon polygon;
            // The corners already include the box's offset, so the polygon's own offset stays
            // zero. They must be read before the assignment below, which destroys the box that
            // `box` points to. A mirrored winding is put right later by convexParts.
            for (const Vec2 p : boxCorners(*box)) polygon.points.push_back({p.x * scaleX, p.y * scaleY});
            out.geometry = std::move(polygon);
        }
    } else {
        auto& polygon = std::get<Polygon>(out.geometry);
        for (Vec2& p : polygon.points) p = {p.x * scaleX, p.y * scaleY};
        polygon.offset = {polygon.offset.x * scaleX, polygon.offset.y * scaleY};
    }
    return out;
}

}  // namespace platform::physics
