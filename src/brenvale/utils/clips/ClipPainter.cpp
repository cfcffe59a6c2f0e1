/*
 * Draws a clip into a bitmap on the CPU. paintClipArea() has Clip::visit() hand over pictures,
 * texts and children from back to front, and keeps a stack of placements that maps the coordinates
 * of the clip being walked to image pixels. Each piece is resampled and blended onto a Canvas of
 * premultiplied floats, which is turned into straight 8-bit pixels once at the end.
 */
#include "brenvale/utils/clips/ClipPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "brenvale/utils/clips/Clip.h"
#include "platform/text/TextRenderer.h"

namespace brenvale::utils::clips {

namespace {

using objects::Rectangle;

// Straight-alpha source pixels; an entry of them is shown as a picture of display size,
// stored a quarter turn clockwise when turned.
struct Source {
    // Borrowed: the pixel buffer must stay alive until the blit is done.
    const std::uint8_t* rgba = nullptr;
    int width = 0, height = 0;
    // Position and size as stored in the sheet. A picture shown 30 by 20 and stored turned has an
    // entry 20 wide and 30 high.
    int entryX = 0, entryY = 0, entryWidth = 0, entryHeight = 0;
    bool turned = false;
    int displayWidth() const { return turned ? entryHeight : entryWidth; }
    int displayHeight() const { return turned ? entryWidth : entryHeight; }
};

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// Premultiplied float pixels of one area of the image, so that blending many layers loses nothing
// to rounding. Each pixel is worked out from image coordinates alone, so an area shows exactly
// what the whole image shows there.
class Canvas {
public:
    // Width and height must not be negative, or the conversion to size_t would ask for a huge
    // buffer; paintClipArea() clamps them to 0 first.
    explicit Canvas(const platform::gpu::Rect& area)
        : area_(area), pixels_(static_cast<size_t>(area.width) * area.height) {}

    // Draws the source's display picture into the rectangle (image pixels).
    void blit(const Source& source, const Rectangle& to, double alpha) {
        const int displayWidth = source.displayWidth(), displayHeight = source.displayHeight();
        // Also keeps the step divisions below from dividing by zero.
        if (to.width <= 0 || to.height <= 0 || displayWidth <= 0 || displayHeight <= 0 || alpha <= 0) return;
        // Floor and ceil take in partly covered pixels, and the area cuts off the rest: x 2.5 with
        // width 4 covers pixels 2 to 6.
        const int left = std::max(area_.x, static_cast<int>(std::floor(to.x)));
        const int top = std::max(area_.y, static_cast<int>(std::floor(to.y)));
        const int right = std::min(area_.x + area_.width, static_cast<int>(std::ceil(to.x + to.width)));
        const int bottom = std::min(area_.y + area_.height, static_cast<int>(std::ceil(to.y + to.height)));
        const double stepU = displayWidth / to.width, stepV = displayHeight / to.height;
        const float a = static_cast<float>(std::min(alpha, 1.0));
        for (int py = top; py < bottom; ++py) {
            // Maps the pixel's centre to texel centres, hence both halves. Unscaled at a whole
            // position the result is a whole number and texels are copied unblended; at double
            // size the first pixel gives -0.25, a quarter of it from the transparent outside.
            const double v = (py + 0.5 - to.y) * stepV - 0.5;
            for (int px = left; px < right; ++px) {
                const double u = (px + 0.5 - to.x) * stepU - 0.5;
                const Premultiplied s = sample(source, u, v);
                if (s.a <= 0) continue;
                Premultiplied& d = pixels_[static_cast<size_t>(py - area_.y) * area_.width + (px - area_.x)];
                // The share of what lies below that still shows through. A half-opaque source over
                // an opaque pixel keeps 0.5, and the alpha is again 0.5 + 0.5 = 1.
                const float keep = 1 - s.a * a;
                d.r = s.r * a + d.r * keep;
                d.g = s.g * a + d.g * keep;
                d.b = s.b * a + d.b * keep;
                d.a = s.a * a + d.a * keep;
            }
        }
    }

    platform::gpu::Image straight() const {
        platform::gpu::Image image{area_.width, area_.height,
                                   std::vector<std::uint8_t>(pixels_.size() * 4, 0)};
        for (size_t i = 0; i < pixels_.size(); ++i) {
            const Premultiplied& p = pixels_[i];
            const float a = std::clamp(p.a, 0.0f, 1.0f);
            // Avoids dividing by zero; such pixels stay transparent black from the initial fill.
            if (a <= 0) continue;
            std::uint8_t* out = &image.rgba[i * 4];
            out[0] = channel(p.r / a);
            out[1] = channel(p.g / a);
            out[2] = channel(p.b / a);
            out[3] = channel(a);
        }
        return image;
    }

private:
    static std::uint8_t channel(float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    }

    // A texel of the display picture; outside it everything is transparent, so edges blend.
    static Premultiplied texel(const Source& s, int i, int j) {
        if (i < 0 || j < 0 || i >= s.displayWidth() || j >= s.displayHeight()) return {};
        // Undoes the quarter turn. For an entry 20 wide and 30 high at 0,0, the shown top left
        // comes from stored (19, 0) and the shown bottom right (29, 19) from (0, 29).
        const int x = s.turned ? s.entryX + s.entryWidth - 1 - j : s.entryX + i;
        const int y = s.turned ? s.entryY + i : s.entryY + j;
        if (x < 0 || y < 0 || x >= s.width || y >= s.height) return {};
        const std::uint8_t* p = s.rgba + 4 * (static_cast<size_t>(y) * s.width + x);
        const float a = p[3] / 255.0f;
        // Multiplied by alpha before any mixing, so the colour of transparent texels does not
        // bleed into the edges.
        return {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
    }

    static Premultiplied sample(const Source& s, double u, double v) {
        // Floor, not a plain cast: -0.25 must give texel -1 with fraction 0.75, where a cast would
        // give 0 and a negative fraction.
        const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
        const float fu = static_cast<float>(u - i), fv = static_cast<float>(v - j);
        const Premultiplied p00 = texel(s, i, j), p10 = texel(s, i + 1, j);
        const Premultiplied p01 = texel(s, i, j + 1), p11 = texel(s, i + 1, j + 1);
        const auto mix = [&](float c00, float c10, float c01, float c11) {
            return (c00 * (1 - fu) + c10 * fu) * (1 - fv) + (c01 * (1 - fu) + c11 * fu) * fv;
        };
        return {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                mix(p00.b, p10.b, p01.b, p11.b), mix(p00.a, p10.a, p01.a, p11.a)};
    }

    platform::gpu::Rect area_;
    std::vector<Premultiplied> pixels_;
};

Rectangle place(const Placement& t, const Rectangle& r) {
    return {t.x + r.x * t.scaleX, t.y + r.y * t.scaleY, r.width * t.scaleX, r.height * t.scaleY};
}

}  // namespace

platform::gpu::Image paintClip(Clip& clip, int width, int height, const Placement& placement,
                               objects::SheetHold* hold) {
    return paintClipArea(clip, {0, 0, std::max(width, 0), std::max(height, 0)}, placement, hold);
}

platform::gpu::Image paintClipArea(Clip& clip, const platform::gpu::Rect& area, const Placement& placement,
                                   objects::SheetHold* hold) {
    Canvas canvas({area.x, area.y, std::max(area.width, 0), std::max(area.height, 0)});
    // The top entry belongs to the clip being walked. The outermost clip's own position and scale
    // are not used, only the placement passed in.
    std::vector<Placement> stack{placement};
    objects::SheetHold ownHold;
    // With the caller's hold the sheets' pixels stay alive after this call and can serve the next
    // one; with the local one they are released on return.
    objects::SheetHold& held = hold ? *hold : ownHold;
    // While held, a sheet hands out the same pixels again without decoding.
    const auto pixelsOf = [&](const objects::SheetPixels& sheet) -> const platform::gpu::Image& {
        objects::SheetPixels::Pixels pixels = sheet.pixels();
        // The copy in held keeps the pixels alive once the local pointer is gone, which the
        // returned reference relies on.
        if (std::find(held.begin(), held.end(), pixels) == held.end()) held.push_back(pixels);
        return *pixels;
    };

    Clip::Visitor draw;
    draw.picture = [&](const Clip::Picture& p) {
        const objects::RenderData& d = *p.drawable;
        if (!d.data) return;
        const platform::gpu::Image& pixels = pixelsOf(*d.data);
        Source source{pixels.rgba.data(), pixels.width, pixels.height};
        source.entryX = static_cast<int>(d.rect.x);
        source.entryY = static_cast<int>(d.rect.y);
        source.turned = d.turned;
        // The rectangle gives the size as shown, so a turned entry swaps it to get the size as
        // stored.
        source.entryWidth = static_cast<int>(d.turned ? d.rect.height : d.rect.width);
        source.entryHeight = static_cast<int>(d.turned ? d.rect.width : d.rect.height);
        canvas.blit(source, place(stack.back(), p.box), p.alpha);
    };
    draw.text = [&](const TextField& field, const Rectangle& box) {
        if (!clip.resources().fonts) return;
        const platform::text::Bitmap bitmap =
            platform::text::renderText(*clip.resources().fonts, field.text, field.style);
        const Source source{bitmap.rgba.data(), bitmap.width, bitmap.height, 0, 0,
                            bitmap.width,       bitmap.height};
        // Position comes from the measured box, size from the bitmap actually rendered. Text is
        // rendered at the field's own size and then scaled like a picture.
        canvas.blit(source, place(stack.back(), {box.x, box.y, double(bitmap.width), double(bitmap.height)}),
                    1);
    };
    draw.enterChild = [&](Clip& child) {
        const Placement& outer = stack.back();
        // A child at x 5 with scale 3, inside an outer placement at x 10 with scale 2, gets scale
        // 6 and x 20. scaleX() and scaleY() also sync the child, so sizes written to it count.
        stack.push_back({outer.scaleX * child.scaleX(), outer.scaleY * child.scaleY(),
                         outer.x + outer.scaleX * child.x, outer.y + outer.scaleY * child.y});
        return true;
    };
    // visit() calls this only after enterChild returned true, so each pop matches a push and the
    // first placement stays on the stack.
    draw.leaveChild = [&](Clip&) { stack.pop_back(); };
    clip.visit(draw);
    return canvas.straight();
}

}  // namespace brenvale::utils::clips
