#pragma once

#include <array>
#include <memory>
#include <string>

#include "brenvale/objects/SheetPixels.h"
#include "platform/gpu/Texture.h"
#include "platform/reflect/Object.h"

namespace brenvale::objects {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

// One drawable: a textured quad, shared by every sprite that shows the same drawable key.
class RenderData : public platform::reflect::Object {
    BV_REFLECT(RenderData)
public:
    // The asset the drawable belongs to; "" for a text drawable.
    std::string asset;

    // The sheet an atlas or tileset entry is cut from, for clips painting it on the CPU; none for
    // drawables painted from clips and texts.
    std::shared_ptr<const SheetPixels> data;
    // Displayed size; for an atlas entry also its place in the atlas image.
    Rectangle rect;
    // An atlas entry stored a quarter turn clockwise: its atlas rectangle is rect with width and
    // height swapped. Clips drawing the entry on the CPU need to know.
    bool turned = false;
    // The picture's top-left corner relative to the drawable's origin.
    Point offset;
    // Atlas entries share their atlas's texture.
    std::shared_ptr<platform::gpu::Texture> texture;
    // The quad's corners as (x, y, 0), centred on the picture's centre.
    std::array<float, 12> verteces{};
    // The corners' texture coordinates as (u, v, 1), before division by fragConsts.
    std::array<float, 12> uvs{};
    // Divisors of u and v, the alpha the renderer fills in before each draw, and 0.
    std::array<float, 4> fragConsts{1, 1, 1, 0};
};

}  // namespace brenvale::objects
