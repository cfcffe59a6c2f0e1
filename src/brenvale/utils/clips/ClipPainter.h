#pragma once

#include "brenvale/objects/SheetPixels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Rect.h"

namespace brenvale::utils::clips {

class Clip;

// Where the clip's origin lands in the image, and at what scale.
struct Placement {
    double scaleX = 1, scaleY = 1;
    double x = 0, y = 0;
};

// Draws the clip's current frame into a new transparent width × height image, with smoothing
// (bilinear sampling, so pictures at fractional places or scales blend their edges). The
// clip's own position and scale are not applied; its children's are. Pictures are taken from
// their sheets' pixels, held in `hold` when one is given; text through the text layer.
platform::gpu::Image paintClip(Clip& clip, int width, int height, const Placement& placement = {},
                               objects::SheetHold* hold = nullptr);
// The part `area` of the picture paintClip draws, pixel for pixel as it shows there.
platform::gpu::Image paintClipArea(Clip& clip, const platform::gpu::Rect& area, const Placement& placement,
                                   objects::SheetHold* hold = nullptr);

}  // namespace brenvale::utils::clips
