/*
 * Copies a drawable's texture name and the bounds of its corner coordinates into a picture.
 */
#include "brenvale/views/DrawablePicture.h"

#include <algorithm>

#include "platform/gpu/Texture.h"

namespace brenvale::views {

void showDrawable(platform::ui::Picture& picture, const objects::RenderData& drawable) {
    if (!drawable.texture) return;
    picture.texture = drawable.texture->name();
    const auto& uv = drawable.uvs;
    const float du = drawable.fragConsts[0], dv = drawable.fragConsts[1];
    // Corners lie three floats apart; minimum and maximum make their order irrelevant. Corners at
    // 10 and 30 with du 2 give 5 and 15.
    picture.u0 = std::min({uv[0], uv[3], uv[6], uv[9]}) / du;
    picture.u1 = std::max({uv[0], uv[3], uv[6], uv[9]}) / du;
    picture.v0 = std::min({uv[1], uv[4], uv[7], uv[10]}) / dv;
    picture.v1 = std::max({uv[1], uv[4], uv[7], uv[10]}) / dv;
}

}  // namespace brenvale::views
