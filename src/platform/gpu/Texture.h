#pragma once

#include "platform/gpu/GlObject.h"
#include "platform/gpu/Image.h"

namespace platform::gpu {

// How a texture's allocation relates to the picture it holds.
enum class TextureSize {
    Exact,       // the picture's own size
    PowerOfTwo,  // each side rounded up to a power of two; the margin is transparent
};

// A 16-bit RGBA 4:4:4:4 texture holding premultiplied colour, sampled bilinearly without
// mip levels, coordinates clamped to the edge. The picture sits in the top-left corner.
class Texture {
public:
    // Uploads straight-alpha 32-bit pixels; throws GpuError when the size exceeds the device's.
    Texture(const ImageView& image, TextureSize size = TextureSize::Exact);

    // Replaces the picture. The allocation is kept when the new picture fits in it.
    void update(const ImageView& image);

    int width() const { return width_; }    // of the picture
    int height() const { return height_; }  // of the picture
    int textureWidth() const { return textureWidth_; }
    int textureHeight() const { return textureHeight_; }
    GLuint name() const { return texture_.get(); }

private:
    void upload(const ImageView& image, int textureWidth, int textureHeight);

    GlTexture texture_;
    TextureSize size_;
    int width_ = 0;
    int height_ = 0;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

}  // namespace platform::gpu
