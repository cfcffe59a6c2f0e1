/*
 * Records pen strokes as a list of lines and shows them over the GPU picture. Drawing calls only
 * change the list and mark it dirty; present, called through the context's overlay signal while
 * the layer is shown, redraws the canvas if needed and hands its image to the overlay.
 */
#include "platform/gpu/VectorLayer.h"

#include <array>
#include <cmath>

#include "platform/gpu/Context.h"

namespace platform::gpu {

namespace {

// A line wider than a pixel is drawn as the quad it covers.
void drawLine(Canvas& canvas, const VectorLayer::Line& line) {
    if (line.width <= 1) return canvas.line(line.from, line.to, line.colour);
    const float dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
    const float length = std::hypot(dx, dy);
    // A line without length has no direction, and the division below would give NaN corners.
    if (length == 0) return;
    // The offset is the line's normal scaled to half the width. From (0, 0) to (10, 0) at width 4
    // it is (0, 2), so the quad spans y from -2 to 2.
    const float nx = -dy / length * line.width / 2, ny = dx / length * line.width / 2;
    const std::array<CanvasPoint, 4> quad{
        CanvasPoint{line.from.x + nx, line.from.y + ny}, CanvasPoint{line.to.x + nx, line.to.y + ny},
        CanvasPoint{line.to.x - nx, line.to.y - ny}, CanvasPoint{line.from.x - nx, line.from.y - ny}};
    canvas.fillConvex(quad, line.colour);
}

}  // namespace

VectorLayer::VectorLayer(std::shared_ptr<Context> context, int width, int height)
    : context_(std::move(context)), width_(width), height_(height) {}

VectorLayer::~VectorLayer() {
    // The signal was given a pointer to this layer, so the layer must be removed before it is
    // gone.
    hide();
}

void VectorLayer::show() {
    if (shown_) return;
    shown_ = true;
    if (context_) context_->overlaySignal.add(this, &VectorLayer::present);
}

void VectorLayer::hide() {
    if (!shown_) return;
    shown_ = false;
    if (context_) context_->overlaySignal.remove(this, &VectorLayer::present);
}

void VectorLayer::clear() {
    if (!lines_.empty()) dirty_ = true;
    // Only the lines go; the pen's position and style carry over to the next lineTo.
    lines_.clear();
}

void VectorLayer::lineStyle(double width, std::uint32_t rgb, double alpha) {
    penWidth_ = static_cast<float>(width);
    // Each byte is scaled to 0 to 1: 0xFF8000 becomes 1, about 0.502 and 0.
    penColour_ = {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
                  static_cast<float>(rgb & 0xFF) / 255, static_cast<float>(alpha)};
}

void VectorLayer::moveTo(double x, double y) {
    pen_ = {static_cast<float>(x), static_cast<float>(y)};
}

void VectorLayer::lineTo(double x, double y) {
    const CanvasPoint to{static_cast<float>(x), static_cast<float>(y)};
    lines_.push_back({pen_, to, penWidth_, penColour_});
    pen_ = to;
    dirty_ = true;
}

void VectorLayer::present() {
    // An empty layer costs nothing: most frames of the editor have no grid and no paths.
    if (lines_.empty()) return;
    if (!canvas_) canvas_ = std::make_unique<Canvas>(width_, height_);
    if (dirty_) {
        // The canvas keeps its pixels between presents, so a change means wiping it and drawing
        // the whole list again, in the order recorded.
        canvas_->clear();
        for (const Line& line : lines_) drawLine(*canvas_, line);
        dirty_ = false;
    }
    // The context is not null here: show registers present only when there is one.
    overlay_.draw(*context_, canvas_->image().view());
}

}  // namespace platform::gpu
