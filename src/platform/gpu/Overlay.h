#pragma once

#include <memory>

#include "platform/gpu/Image.h"

namespace platform::gpu {

class Context;

// A picture laid over the whole back buffer, above what the GPU drew: where the host shows its own
// display objects, such as the loading screen, which are no part of the game's GPU drawing. It draws
// with a program of its own, made at the first draw, and gives the current program back afterwards.
class Overlay {
public:
    Overlay();
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // Stretches the picture over the back buffer, blended as the context blends. Needs the
    // context's GL context to be current.
    void draw(Context& context, const ImageView& picture);

private:
    struct Resources;
    std::unique_ptr<Resources> gl_;
};

}  // namespace platform::gpu
