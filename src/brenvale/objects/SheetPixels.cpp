/*
 * Serves a sheet's pixels either from a kept image or by decoding its file bytes on demand.
 */
#include "brenvale/objects/SheetPixels.h"

#include "platform/gpu/GpuError.h"

namespace brenvale::objects {

SheetPixels::SheetPixels(platform::gpu::Image pixels)
    : width_(pixels.width),
      height_(pixels.height),
      kept_(std::make_shared<const platform::gpu::Image>(std::move(pixels))) {}

SheetPixels::SheetPixels(std::string_view imageFile, int width, int height)
    : imageFile_(std::in_place, imageFile), width_(width), height_(height) {}

SheetPixels::Pixels SheetPixels::pixels() const {
    if (kept_) return kept_;
    if (Pixels held = decoded_.lock()) return held;
    auto decoded = std::make_shared<const platform::gpu::Image>(platform::gpu::decodePng(imageFile_->view()));
    if (decoded->width != width_ || decoded->height != height_)
        throw platform::gpu::GpuError("a picture sheet no longer decodes to its own size");
    // Stored only after the size check, and weakly, so the cache never prolongs the pixels' life.
    decoded_ = decoded;
    return decoded;
}

}  // namespace brenvale::objects
