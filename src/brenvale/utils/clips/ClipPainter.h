#pragma once

#include "platform/gpu/Image.h"

namespace brenvale::utils::clips {

class Clip;

// Where a clip lands in the image: its coordinates scaled, then moved.
struct Placement {
    double scaleX = 1, scaleY = 1;
    double x = 0, y = 0;
};

// Draws the clip's current frame into a new transparent width × height image, with smoothing
// (bilinear sampling, so pictures at fractional places or scales blend their edges). The
// clip's own position and scale are not applied; its children's are. Pictures are taken from
// the drawables' CPU images, text through the text layer.
platform::gpu::Image paintClip(Clip& clip, int width, int height, const Placement& placement = {});

}  // namespace brenvale::utils::clips
