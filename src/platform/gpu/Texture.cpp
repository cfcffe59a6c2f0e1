/*
 * Keeps a picture in a GL texture as premultiplied 4:4:4:4 texels. Construction and update both
 * choose an allocation size and go through upload, which checks the size, packs the pixels and
 * either rewrites the existing storage or allocates anew. The recorded texture size decides
 * between the two. Uploading leaves the texture bound to the active unit.
 */
#include "platform/gpu/Texture.h"

#include <string>

#include "platform/gpu/GpuError.h"
#include "platform/gpu/Pixels4444.h"

namespace platform::gpu {

namespace {

int allocatedSide(int side, TextureSize size) {
    if (size == TextureSize::Exact) return side;
    // Doubles from 1 until the side fits: 100 gives 128, while 64 stays 64.
    int p = 1;
    while (p < side) p *= 2;
    return p;
}

GLuint makeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) throw GpuError("Texture: no texture name");
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default minifying filter expects mip levels; with none uploaded the texture would be
    // incomplete and would not sample as the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2.0 samples textures whose sides are not powers of two only with clamped
    // coordinates, and Exact allows such sides.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

Texture::Texture(const ImageView& image, TextureSize size) : texture_(makeTexture()), size_(size) {
    upload(image, allocatedSide(image.width, size), allocatedSide(image.height, size));
}

void Texture::update(const ImageView& image) {
    // A smaller picture keeps the larger allocation, so textureWidth() may exceed width() even for
    // Exact. If either side is too big, both are chosen again: with PowerOfTwo, 130x10 replaces a
    // 128x64 allocation by 256x16.
    if (image.width <= textureWidth_ && image.height <= textureHeight_)
        upload(image, textureWidth_, textureHeight_);
    else
        upload(image, allocatedSide(image.width, size_), allocatedSide(image.height, size_));
}

void Texture::upload(const ImageView& image, int textureWidth, int textureHeight) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (image.width <= 0 || image.height <= 0 || textureWidth > maxSide || textureHeight > maxSide)
        throw GpuError("Texture: unusable size " + std::to_string(image.width) + "x" +
                       std::to_string(image.height) + " (the device allows up to " + std::to_string(maxSide) +
                       ")");
    // Packing covers the whole allocation, so the transparent margin also overwrites what a larger
    // earlier picture left there.
    const std::vector<std::uint16_t> texels = packPremultiplied4444(image, textureWidth, textureHeight);

    glBindTexture(GL_TEXTURE_2D, texture_.get());
    // Rows of 16-bit texels are only 2-byte aligned when the width is odd.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    // Both recorded sides are 0 before the first upload, so a new texture takes the allocating
    // branch.
    if (textureWidth == textureWidth_ && textureHeight == textureHeight_)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, textureWidth, textureHeight, GL_RGBA,
                        GL_UNSIGNED_SHORT_4_4_4_4, texels.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureWidth, textureHeight, 0, GL_RGBA,
                     GL_UNSIGNED_SHORT_4_4_4_4, texels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    if (glGetError() == GL_OUT_OF_MEMORY) throw GpuError("Texture: out of memory");

    width_ = image.width;
    height_ = image.height;
    textureWidth_ = textureWidth;
    textureHeight_ = textureHeight;
}

}  // namespace platform::gpu
