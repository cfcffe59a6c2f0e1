#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gpu/Image.h"
#include "platform/host/KeptBytes.h"

namespace brenvale::objects {

// The CPU pixels of a picture sheet, for the library clips that paint its pictures. A sheet is
// drawn from its texture; its pixels, twice the texture's size, are read again only when a clip is
// painted. So a sheet made from image-file bytes keeps the bytes and decodes them when a painter
// asks, and the pixels go again once no painter holds them. A sheet given as pixels keeps them.
class SheetPixels {
public:
    using Pixels = std::shared_ptr<const platform::gpu::Image>;

    explicit SheetPixels(platform::gpu::Image pixels);
    // The bytes of an image file of width × height pixels.
    SheetPixels(std::string_view imageFile, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels, decoded again unless a holder still has them; hold the result across paints that
    // need them. Throws platform::gpu::GpuError when the bytes no longer decode to the same size.
    Pixels pixels() const;

private:
    std::optional<platform::host::KeptBytes> imageFile_;
    int width_ = 0;
    int height_ = 0;
    Pixels kept_;
    mutable std::weak_ptr<const platform::gpu::Image> decoded_;
};

// Sheet pixels a painter took, held between paints that need them again (the frames of one clip,
// the clips painted in one frame, every loading frame), so that each sheet is decoded once for
// them all.
using SheetHold = std::vector<SheetPixels::Pixels>;

}  // namespace brenvale::objects
