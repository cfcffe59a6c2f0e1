#pragma once

#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/objects/RenderData.h"

namespace brenvale::systems {

using components::Matrix4;

// Where a sprite's drawable corners land: x' = a·x + c·y + e, y' = b·x + d·y + f. The corner
// is first moved onto the drawable's origin (offset, half its size), then scaled (mirrored on x),
// moved by the body's centre of mass, rotated clockwise on the screen and moved by the transform.
struct Placement {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    void apply(double x, double y, float& outX, float& outY) const {
        outX = static_cast<float>(a * x + c * y + e);
        outY = static_cast<float>(b * x + d * y + f);
    }
};

// camera: the camera transform a viewport-space sprite is carried along with, or nullptr.
Placement spritePlacement(const components::Transform& transform, const components::SpriteRenderer& sprite,
                          const objects::RenderData& drawable, const components::Transform* camera);

// The x positions at which a sprite placed like `placement`, moved to that x, still has part of its quad
// on the screen of `viewProj` (the view's clip square); lo > hi when no x does. Only the placement's own
// x is taken as free, so the result serves every copy of the sprite along a row.
struct XSpan {
    double lo = 0;
    double hi = -1;
};
XSpan visibleXSpan(const Matrix4& viewProj, const Placement& placement, const objects::RenderData& drawable,
                   double placedX);

// out := left × right, column-major; out may not alias either.
void multiply(const Matrix4& left, const Matrix4& right, Matrix4& out);
// out := left × the placement as a 4×4 matrix.
void multiply(const Matrix4& left, const Placement& right, Matrix4& out);

}  // namespace brenvale::systems
