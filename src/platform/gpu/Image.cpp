/*
 * Moves RGBA pixels between memory and image files by way of SDL surfaces. writePng wraps the
 * caller's pixels in a surface and saves it; decodePng loads a surface, converts it to RGBA and
 * copies it into tightly packed rows. Smart pointers hold the surfaces, so they are freed when a
 * later step throws.
 */
#include "platform/gpu/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>

#include "platform/gpu/GpuError.h"

namespace platform::gpu {

void writePng(const ImageView& image, const std::string& path) {
    // SDL gets only a pointer and a row length, so a short span would be read past its end. A 3 ×
    // 2 image must have exactly 24 bytes.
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

Image decodePng(std::string_view bytes) {
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw GpuError("decodePng: image too large");
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) throw GpuError(std::string("decodePng: cannot read the image: ") + SDL_GetError());
    // The 1 makes SDL_image close rw on success and on failure alike, so it must not be closed
    // here.
    const Surface decoded(IMG_Load_RW(rw, 1), &SDL_FreeSurface);
    if (!decoded) throw GpuError(std::string("decodePng: cannot decode the image: ") + IMG_GetError());
    // Palette, greyscale and 24-bit pictures all end up as four bytes a pixel, which the copy
    // below relies on.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) throw GpuError(std::string("decodePng: cannot convert the image: ") + SDL_GetError());
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    // Remembers whether a lock was taken, so that the unlock matches it.
    const bool locked = SDL_MUSTLOCK(rgba.get()) && SDL_LockSurface(rgba.get()) == 0;
    // Copied row by row because the surface's pitch may be longer than 4 × width.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            &image.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    if (locked) SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace platform::gpu
