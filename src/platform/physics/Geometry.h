#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/physics/Types.h"

namespace platform::physics {

// Mass per unit of density per px^2. Materials give densities near 1 and the game's impulses are tens to
// hundreds; weighed in raw px^2 a 28 x 28 body would have mass 784 and those impulses would barely move it.
// A thousandth brings a typical body near mass 1, so an impulse of 100 moves it at about 100 px/s.
inline constexpr double kMassScale = 0.001;

// Outlines with less area than this (px^2) are degenerate: Chipmunk would build a shape of zero mass.
inline constexpr double kMinArea = 1e-6;

// One convex piece of a shape, in origin coordinates: a polygon with positive area in Chipmunk's sense
// (counter-clockwise with y up, so clockwise on a y-down screen), or a circle.
struct Piece {
    bool circle = false;
    std::vector<Vec2> vertices;
    Vec2 centre;
    double radius = 0.0;
    double area = 0.0;
    Vec2 centroid;
    double unitMoment = 0.0;  // moment about the centroid per unit of mass
};

// Bounds on what one outline brings into every step: its shapes are tested against every shape near them,
// so two overlapping outlines split into a few hundred pieces each would cost a second a step. An outline
// of more points is refused (its splitting and checks alone grow with the square of the points); one that
// splits into more pieces is split more coarsely, each piece allowed some concavity, until it fits.
inline constexpr std::size_t kMaxOutlinePoints = 256;
inline constexpr std::size_t kMaxOutlinePieces = 16;

// The convex parts of a closed outline, each with positive area, or none when the outline is unusable
// (a non-finite point, fewer than 3 distinct points, no area, more than kMaxOutlinePoints points). A
// convex outline stays one part; a concave one is split by Chipmunk's decomposition into at most
// kMaxOutlinePieces parts that cover it; a self-crossing one becomes its convex hull. When a bound was
// taken, `bounded` (if given) says which, in one line.
std::vector<std::vector<Vec2>> convexParts(std::span<const Vec2> outline, std::string* bounded = nullptr);

// The pieces of one shape; none when its geometry is unusable (see convexParts; a box or circle needs
// finite, positive sizes).
std::vector<Piece> piecesOf(const ShapeDef& shape, std::string* bounded = nullptr);

struct MassProperties {
    double mass = 0.0;
    Vec2 centre;          // centre of mass, origin coordinates
    double moment = 0.0;  // about the centre of mass
    // The densities gave less than kMinMass (givenMass), so the mass was raised to it, and the moment with
    // it, so that the body turns as one of that mass would.
    bool massRaised = false;
    double givenMass = 0.0;
};

// Density-weighted. When no piece has a positive density the pieces are weighed by area alone (density 1),
// so a body with any area always has a mass of at least kMinMass and a positive moment.
MassProperties massProperties(std::span<const Piece> pieces, std::span<const double> densities);

// The scale a circle takes from a non-uniform scale: x, or y when x is 0.
double circleScale(double scaleX, double scaleY);

// The shape scaled about the origin, offsets included. A circle scales uniformly (circleScale); a turned
// box under a non-uniform scale is no longer a rectangle, so it becomes a polygon.
ShapeDef scaled(const ShapeDef& shape, double scaleX, double scaleY);

}  // namespace platform::physics
