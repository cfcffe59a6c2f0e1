#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu/Image.h"

namespace platform::gpu {

// Texels for a GL_RGBA / GL_UNSIGNED_SHORT_4_4_4_4 texture of width × height (at least the
// image's size): the image premultiplied by its alpha, then quantised to 4 bits a channel,
// in the top-left corner; everything beyond it is transparent black, so that bilinear
// sampling at the image's edge blends with nothing.
// Premultiplying first matters: quantising straight colour and multiplying later would
// brighten every translucent edge.
std::vector<std::uint16_t> packPremultiplied4444(const ImageView& image, int width, int height);

// One straight-alpha 8-bit channel value as the 4-bit premultiplied value packing gives.
std::uint16_t premultiplied4(std::uint8_t channel, std::uint8_t alpha);

}  // namespace platform::gpu
