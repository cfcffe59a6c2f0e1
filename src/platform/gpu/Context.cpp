/*
 * Turns rectangles counted from the top-left into GL's viewport and scissor, and passes state and
 * triangles on to GL. applyRectangles derives both GL rectangles from backBuffer_ and scissor_;
 * clear and fill set a scissor of their own and call it afterwards to restore the usual one. A
 * draw uses the program, texture and attribute buffers bound before it, so those calls must
 * precede drawTriangles.
 */
#include "platform/gpu/Context.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/gpu/GpuError.h"
#include "platform/gpu/IndexBuffer.h"
#include "platform/gpu/ShaderProgram.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/VertexBuffer.h"
#include "platform/host/Host.h"

namespace platform::gpu {

namespace {
// Rectangles that do not meet give a zero width or height instead of a negative one: {0, 0, 10,
// 10} and {20, 0, 5, 5} give {20, 0, 0, 5}. Callers test the size for emptiness.
Rect intersection(const Rect& a, const Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

bool Context::current() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

Context::Context(host::Host& host) : host_(host) {
    const host::Size drawable = host.drawableSize();
    backBuffer_ = {0, 0, drawable.width, drawable.height};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    // Stays enabled, since glClear ignores the viewport and only the scissor keeps it inside a
    // rectangle.
    glEnable(GL_SCISSOR_TEST);
    setBlending(Blending::Premultiplied);
    applyRectangles();
}

void Context::configureBackBuffer(int width, int height) {
    // Checked before either field changes, so a refused size leaves the old back buffer in force.
    if (width <= 0 || height <= 0) throw GpuError("configureBackBuffer: unusable size");
    backBuffer_.width = width;
    backBuffer_.height = height;
    applyRectangles();
}

void Context::setBackBufferPosition(int x, int y) {
    backBuffer_.x = x;
    backBuffer_.y = y;
    applyRectangles();
}

void Context::setScissorRectangle(std::optional<Rect> rect) {
    // Kept in back buffer coordinates and converted in applyRectangles, so the limit moves along
    // when the back buffer is repositioned.
    scissor_ = rect;
    applyRectangles();
}

void Context::setBlending(Blending blending) {
    if (blending == Blending::Off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Colours must arrive already multiplied by their alpha. Half-transparent white is (0.5,
        // 0.5, 0.5, 0.5); given as (1, 1, 1, 0.5) over mid-grey it would come to 1 + 0.25 and
        // saturate.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void Context::clear(float red, float green, float blue, float alpha) {
    const host::Size drawable = host_.drawableSize();
    const Rect window{0, 0, drawable.width, drawable.height};
    // The overlap equals the window only when the back buffer covers all of it; otherwise there is
    // letterbox to blacken. The black goes over the whole window first, and the back buffer's
    // colour then replaces it inside.
    if (intersection(window, backBuffer_) != window) {
        glScissorRect(window);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glScissorRect(backBuffer_);
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    // Also follows a resize of the drawable, which moves GL's bottom-left origin.
    applyRectangles();
}

void Context::fill(const Rect& area, float red, float green, float blue, float alpha) {
    // The area is cut to the back buffer but not to scissor_. With a back buffer of {100, 50, 800,
    // 600}, the area {790, 0, 20, 10} becomes {890, 50, 10, 10}.
    const Rect target = intersection(
        Rect{backBuffer_.x + area.x, backBuffer_.y + area.y, area.width, area.height}, backBuffer_);
    if (target.width <= 0 || target.height <= 0) return;
    glScissorRect(target);
    glClearColor(red, green, blue, alpha);
    // A clear needs no program or vertex buffers and is not affected by blending.
    glClear(GL_COLOR_BUFFER_BIT);
    applyRectangles();
}

void Context::setProgram(const ShaderProgram& program) {
    glUseProgram(program.name());
}

void Context::setTexture(const Texture* texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->name() : 0);
}

void Context::setVertexBufferAt(GLuint attribute, const VertexBuffer& buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer.name());
    glEnableVertexAttribArray(attribute);
    // GL records the buffer bound to GL_ARRAY_BUFFER at this call as the attribute's source, so
    // the bind above must come first. Stride 0 means tightly packed vertices.
    glVertexAttribPointer(attribute, buffer.floatsPerVertex(), GL_FLOAT, GL_FALSE, 0, nullptr);
}

void Context::drawTriangles(const IndexBuffer& indices, int firstIndex, int numTriangles) {
    if (firstIndex < 0 || firstIndex > indices.numIndices())
        throw GpuError("drawTriangles: first index outside the buffer");
    // A negative count takes the whole triangles that remain: 10 indices from index 2 on leave 8,
    // of which 6 are drawn. Starting exactly at the buffer's end gives 0 and draws nothing.
    const int count = numTriangles < 0 ? (indices.numIndices() - firstIndex) / 3 * 3 : 3 * numTriangles;
    if (firstIndex + count > indices.numIndices())
        throw GpuError("drawTriangles: triangles past the buffer's end");
    if (count == 0) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.name());
    // With an element buffer bound, GL reads the pointer argument as a byte offset: index 6 starts
    // at byte 12.
    const auto offset = static_cast<std::uintptr_t>(firstIndex) * sizeof(std::uint16_t);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(offset));
}

void Context::flush() {
    glFlush();
}

void Context::present() {
    // Handlers run before dispatch returns, so overlays are already drawn when the
    // presentingSignal handlers read the pixels.
    overlaySignal.dispatch();
    presentingSignal.dispatch();
    // Swapping an offscreen surface (the headless host) flushes nothing, and the driver would keep
    // every frame's commands and buffer copies queued: memory grew by about 0.1 MB a frame.
    glFlush();
    SDL_GL_SwapWindow(host_.window());
}

Image Context::readPixels() const {
    const host::Size drawable = host_.drawableSize();
    return readPixels({0, 0, drawable.width, drawable.height});
}

Image Context::readPixels(Rect area) const {
    const host::Size drawable = host_.drawableSize();
    // The result can be smaller than the area asked for, so callers must go by the image's own
    // width and height.
    area = intersection(area, {0, 0, drawable.width, drawable.height});
    Image image{area.width, area.height,
                std::vector<std::uint8_t>(4 * std::size_t(area.width) * area.height)};
    if (image.rgba.empty()) return image;
    // Rows are 4 × width bytes, so this alignment adds no padding and the buffer's size is exact.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(area.x, drawable.height - area.y - area.height, area.width, area.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    // GL hands the rows bottom-up.
    const std::size_t row = 4 * std::size_t(area.width);
    // Swaps rows in place from both ends towards the middle; with an odd height the middle row
    // stays where it is.
    for (int top = 0, bottom = area.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.rgba.begin() + top * row, image.rgba.begin() + (top + 1) * row,
                         image.rgba.begin() + bottom * row);
    return image;
}

int Context::drawableHeight() const {
    return host_.drawableSize().height;
}

void Context::glScissorRect(const Rect& r) const {
    // In a drawable 600 high, a rectangle at y 10 with height 100 starts at 490 in GL. The height
    // is asked for on each call, so a resize is followed.
    glScissor(r.x, drawableHeight() - r.y - r.height, r.width, r.height);
}

void Context::applyRectangles() {
    // The viewport spans the whole back buffer even under a smaller scissor, so the scissor cuts
    // the picture without scaling it.
    glViewport(backBuffer_.x, drawableHeight() - backBuffer_.y - backBuffer_.height, backBuffer_.width,
               backBuffer_.height);
    Rect limit = backBuffer_;
    if (scissor_)
        limit = intersection(limit, {backBuffer_.x + scissor_->x, backBuffer_.y + scissor_->y,
                                     scissor_->width, scissor_->height});
    glScissorRect(limit);
}

}  // namespace platform::gpu
