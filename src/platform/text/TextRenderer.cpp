/*
 * Turns a styled text into pixels: the font library supplies the face, layOut() the positions,
 * SDL_ttf one surface per line, and drawOver() blends that surface into the bitmap. The glow is
 * the same text drawn earlier with a second, outlined face. Measuring takes the same path but
 * stops after the layout, so both must keep the same size rules.
 */
#include "platform/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "platform/text/TextLayout.h"

namespace platform::text {

namespace {

struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// Bits above the low 24 are ignored: 0xFF8000 gives 255, 128, 0. Alpha is full, so transparency
// comes from the glyph edges alone.
SDL_Color colour(uint32_t rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
}

Bitmap transparent(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
}

// Straight-alpha "over", so the edges of letters keep their colour on a transparent bitmap, which
// SDL's own blending (made for opaque targets) would darken.
void drawOver(Bitmap& target, const SDL_Surface& source, int left, int top) {
    for (int sy = 0; sy < source.h; ++sy) {
        const int y = top + sy;
        if (y < 0 || y >= target.height) continue;
        // The pitch counts bytes and may exceed four times the width, so each row's start is
        // computed from it.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) + sy * source.pitch);
        for (int sx = 0; sx < source.w; ++sx) {
            const int x = left + sx;
            if (x < 0 || x >= target.width) continue;
            const Uint32 argb = row[sx];
            const float sa = (argb >> 24) / 255.0f;
            // Besides saving work, this keeps the division by oa below from being 0 / 0 on a
            // transparent target.
            if (sa == 0) continue;
            uint8_t* const d = &target.rgba[(static_cast<size_t>(y) * target.width + x) * 4];
            const float da = d[3] / 255.0f;
            const float oa = sa + da * (1 - sa);
            const float s[3] = {float((argb >> 16) & 0xFF), float((argb >> 8) & 0xFF), float(argb & 0xFF)};
            // Colours are weighted by alpha, then divided by the resulting alpha. Source 200 at
            // alpha 128 over an opaque 100 gives about 100.4 + 49.8, stored as 150; over a
            // transparent pixel the source colour stays 200.
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>((s[c] * sa + d[c] * da * (1 - sa)) / oa + 0.5f);
            d[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
        }
    }
}

void drawLine(Bitmap& target, Face& face, const std::string& text, uint32_t rgb, int left, int top) {
    Surface rendered(TTF_RenderUTF8_Blended(&face, text.c_str(), colour(rgb)));
    if (!rendered) return;
    // drawOver() reads packed 32-bit ARGB, so any other layout is converted first. A line that
    // cannot be rendered or converted is left out and the others are still drawn.
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888)
        rendered.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!rendered) return;
    const bool locked = SDL_MUSTLOCK(rendered.get()) && SDL_LockSurface(rendered.get()) == 0;
    drawOver(target, *rendered, left, top);
    if (locked) SDL_UnlockSurface(rendered.get());
}

}  // namespace

Bitmap renderText(FontLibrary& fonts, std::string_view text, const TextStyle& style) {
    Face* const face = fonts.face(style.font, style.size, style.bold, style.italic);
    if (text.empty() || !face) return transparent(1, 1);
    const TextLayout layout = layOut(*face, text, style);
    Bitmap bitmap = transparent(std::max(layout.width, 1), std::max(layout.height, 1));

    // Every line's glow first, so no glow covers the letters of a neighbouring line.
    const int glow = style.glow.thickness;
    // The layout padded the box by this same thickness, so shifting back by it puts the first
    // line's outline at the top edge, not outside. Opening the outlined face leaves the plain
    // face's pointer valid, as the library keeps each face separately. Without an outlined face
    // the letters are drawn alone.
    if (glow > 0)
        if (Face* const outlined = fonts.face(style.font, style.size, style.bold, style.italic, glow))
            for (const TextLayout::Line& line : layout.lines)
                if (!line.text.empty())
                    drawLine(bitmap, *outlined, line.text, style.glow.color, line.x - glow, line.y - glow);
    for (const TextLayout::Line& line : layout.lines)
        if (!line.text.empty()) drawLine(bitmap, *face, line.text, style.color, line.x, line.y);
    return bitmap;
}

TextSize measureText(FontLibrary& fonts, std::string_view text, const TextStyle& style) {
    Face* const face = fonts.face(style.font, style.size, style.bold, style.italic);
    if (text.empty() || !face) return {};
    const TextLayout layout = layOut(*face, text, style);
    // At least 1 each way, matching the bitmap renderText() allocates.
    return {std::max(layout.width, 1), std::max(layout.height, 1)};
}

}  // namespace platform::text
