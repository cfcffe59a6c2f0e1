#include "platform/gpu/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/gpu/GpuError.h"

namespace platform::gpu {

void writePng(const ImageView& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != 4 * static_cast<std::size_t>(image.width) * image.height)
        throw GpuError("writePng: the pixels do not match the image size");
    // The surface only borrows the pixels; SDL never writes through this pointer when saving.
    void* pixels = const_cast<std::uint8_t*>(image.rgba.data());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, 4 * image.width,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) throw GpuError(std::string("writePng: ") + SDL_GetError());
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw GpuError("writePng: cannot write " + path + ": " + IMG_GetError());
}

}  // namespace platform::gpu
