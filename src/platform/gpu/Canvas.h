#pragma once

#include <memory>
#include <span>

#include "platform/gpu/Image.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform::gpu {

// Straight-alpha colour, each channel 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
};

struct CanvasPoint {
    float x = 0, y = 0;
};

// A transparent picture drawn into on the CPU with lines and filled convex polygons, blended over what
// it holds; for drawings laid over the game, such as the physics debug drawing.
class Canvas {
public:
    // Throws GpuError when the picture cannot be made.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void clear();
    void line(CanvasPoint a, CanvasPoint b, Colour colour);
    // The outline closes on its first point.
    void polyline(std::span<const CanvasPoint> points, Colour colour);
    void fillConvex(std::span<const CanvasPoint> points, Colour colour);

    // What has been drawn, in straight alpha, rows top-down.
    const Image& image();

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const;
    };
    struct RendererFree {
        void operator()(SDL_Renderer* renderer) const;
    };
    std::unique_ptr<SDL_Surface, SurfaceFree> surface_;
    std::unique_ptr<SDL_Renderer, RendererFree> renderer_;
    Image image_;
};

}  // namespace platform::gpu
