/*
 * Draws on the CPU with SDL's software renderer into an RGBA surface and hands the result out as a
 * straight-alpha picture. Drawing changes only the surface; image() copies it into image_ and
 * undoes the premultiplication in that copy. A reference got from image() earlier therefore shows
 * later drawing only once image() is called again.
 */
#include "platform/gpu/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gpu/GpuError.h"

namespace platform::gpu {

namespace {

Uint8 channel(float value) {
    // A NaN becomes 0, because fmax returns its other operand. Halves round away from zero: 0.5
    // gives 127.5 and so 128.
    return static_cast<Uint8>(std::lround(255 * std::fmin(1.0f, std::fmax(0.0f, value))));
}

SDL_Color sdlColour(Colour c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

void Canvas::SurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Canvas::RendererFree::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

Canvas::Canvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!surface_) throw GpuError(std::string("Canvas: no picture: ") + SDL_GetError());
    // The renderer draws into the surface without owning it. Members are destroyed in reverse
    // order of declaration, so the renderer goes before its surface.
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw GpuError(std::string("Canvas: no renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    image_ = {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    clear();
}

Canvas::~Canvas() = default;

void Canvas::clear() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
}

void Canvas::line(CanvasPoint a, CanvasPoint b, Colour colour) {
    const SDL_Color c = sdlColour(colour);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_.get(), a.x, a.y, b.x, b.y);
}

void Canvas::polyline(std::span<const CanvasPoint> points, Colour colour) {
    // The modulo joins the last point to the first: three points give 0-1, 1-2 and 2-0. Two points
    // draw the same segment twice, so a translucent colour is blended twice there.
    for (std::size_t i = 0; i < points.size(); ++i) line(points[i], points[(i + 1) % points.size()], colour);
}

void Canvas::fillConvex(std::span<const CanvasPoint> points, Colour colour) {
    if (points.size() < 3) return;
    const SDL_Color c = sdlColour(colour);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const CanvasPoint& p : points) vertices.push_back({{p.x, p.y}, c, {0, 0}});
    // A fan from the first point covers a convex outline.
    std::vector<int> indices;
    indices.reserve(3 * (points.size() - 2));
    // Four points give the triangles 0 1 2 and 0 2 3.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

const Image& Canvas::image() {
    // SDL may still hold queued drawing commands; without the flush the surface could lack the
    // latest ones.
    SDL_RenderFlush(renderer_.get());
    const auto rowBytes = static_cast<std::size_t>(image_.width) * 4;
    const auto* pixels = static_cast<const std::uint8_t*>(surface_->pixels);
    for (int y = 0; y < image_.height; ++y)
        std::memcpy(&image_.rgba[y * rowBytes], pixels + static_cast<std::size_t>(y) * surface_->pitch,
                    rowBytes);
    // Blending over a transparent start leaves premultiplied colour in the surface.
    for (std::size_t i = 0; i < image_.rgba.size(); i += 4) {
        // Alpha 0 would divide by zero, and at 255 both forms are equal. Otherwise the division
        // rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap at
        // 255 catches a colour that blending's rounding left above its alpha.
        const unsigned alpha = image_.rgba[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c)
            image_.rgba[c] =
                static_cast<std::uint8_t>(std::min(255u, (image_.rgba[c] * 255u + alpha / 2) / alpha));
    }
    return image_;
}

}  // namespace platform::gpu
