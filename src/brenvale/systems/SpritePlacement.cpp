#include "brenvale/systems/SpritePlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brenvale::systems {

namespace {

// An exact 0 becomes a tiny positive scale, the mirror sign included: scripts that shrink
// a sprite to nothing still get a quad facing the usual way.
constexpr double tinyScale = 0.000001;

}  // namespace

Placement spritePlacement(const components::Transform& transform, const components::SpriteRenderer& sprite,
                          const objects::RenderData& drawable, const components::Transform* camera) {
    const double ox = drawable.offset.x + drawable.rect.width * 0.5;
    const double oy = drawable.offset.y + drawable.rect.height * 0.5;
    // The body's centre of mass is measured on its scaled shapes and turns with it, so it moves the
    // scaled quad and is not scaled again.
    const double comX = sprite.localCOM().x, comY = sprite.localCOM().y;
    const double sx =
        transform.scale_x == 0 ? tinyScale : (transform.mirror ? -transform.scale_x : transform.scale_x);
    const double sy = transform.scale_y == 0 ? tinyScale : transform.scale_y;
    const double cosR = std::cos(transform.rotation);
    const double sinR = std::sin(transform.rotation);
    Placement p;
    p.a = cosR * sx;
    p.b = sinR * sx;
    p.c = -sinR * sy;
    p.d = cosR * sy;
    p.e = p.a * ox + p.c * oy + cosR * comX - sinR * comY + transform.x;
    p.f = p.b * ox + p.d * oy + sinR * comX + cosR * comY + transform.y;
    if (camera) {
        p.e += camera->x;
        p.f += camera->y;
    }
    return p;
}

XSpan visibleXSpan(const Matrix4& m, const Placement& p, const objects::RenderData& drawable,
                   double placedX) {
    // Clip coordinates are affine in the sprite's x: clip = slope × x + the corner's own part.
    constexpr double inf = std::numeric_limits<double>::infinity();
    double lowX = inf, highX = -inf, lowY = inf, highY = -inf;
    for (int corner = 0; corner < 4; ++corner) {
        const double vx = drawable.verteces[3 * corner], vy = drawable.verteces[3 * corner + 1];
        const double x = p.a * vx + p.c * vy + p.e - placedX, y = p.b * vx + p.d * vy + p.f;
        const double clipX = m[0] * x + m[4] * y + m[12], clipY = m[1] * x + m[5] * y + m[13];
        lowX = std::min(lowX, clipX), highX = std::max(highX, clipX);
        lowY = std::min(lowY, clipY), highY = std::max(highY, clipY);
    }
    XSpan span{-inf, inf};
    // slope × x + [low, high] must meet [-1, 1].
    const auto meet = [&](double slope, double low, double high) {
        if (slope == 0) {
            if (high < -1 || low > 1) span = {};
            return;
        }
        double from = (-1 - high) / slope, to = (1 - low) / slope;
        if (slope < 0) std::swap(from, to);
        span.lo = std::max(span.lo, from);
        span.hi = std::min(span.hi, to);
    };
    meet(m[0], lowX, highX);
    meet(m[1], lowY, highY);
    if (!(span.lo <= span.hi)) span = {};
    return span;
}

void multiply(const Matrix4& left, const Matrix4& right, Matrix4& out) {
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += double(left[4 * k + row]) * right[4 * col + k];
            out[4 * col + row] = static_cast<float>(sum);
        }
}

void multiply(const Matrix4& left, const Placement& p, Matrix4& out) {
    // Columns of the placement: x axis (a, b), y axis (c, d), z as is, translation (e, f).
    for (int row = 0; row < 4; ++row) {
        const double l0 = left[row], l1 = left[4 + row], l2 = left[8 + row], l3 = left[12 + row];
        out[row] = static_cast<float>(l0 * p.a + l1 * p.b);
        out[4 + row] = static_cast<float>(l0 * p.c + l1 * p.d);
        out[8 + row] = static_cast<float>(l2);
        out[12 + row] = static_cast<float>(l0 * p.e + l1 * p.f + l3);
    }
}

}  // namespace brenvale::systems
