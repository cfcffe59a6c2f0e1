#pragma once

#include <GLES2/gl2.h>

#include <optional>
#include <string>

#include "platform/ecs/Signal.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Rect.h"

namespace platform::host {
class Host;
}

namespace platform::gpu {

class IndexBuffer;
class ShaderProgram;
class Texture;
class VertexBuffer;

enum class Blending {
    Off,
    Premultiplied,  // source × 1 + destination × (1 − source alpha)
};

// The drawing interface over the host window's GL context. The picture is drawn into the
// back buffer, a rectangle of the window placed with its top-left corner at a given window
// position; everything outside it is letterbox. All rectangles are counted from the
// top-left, as the game counts; GL's bottom-left origin stays inside this class.
// Blending starts premultiplied, the back buffer covers the window's drawable at start.
class Context {
public:
    // Whether this thread has a GL context to draw and make textures with.
    static bool current();

    explicit Context(host::Host& host);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void configureBackBuffer(int width, int height);
    // The back buffer's top-left corner in window pixels.
    void setBackBufferPosition(int x, int y);
    // The back buffer in window pixels.
    Rect backBuffer() const { return backBuffer_; }

    // Drawing is limited to this rectangle of the back buffer (its own coordinates), and
    // always to the back buffer itself; none lifts the extra limit.
    void setScissorRectangle(std::optional<Rect> rect);
    void setBlending(Blending blending);

    // Fills the whole back buffer with the colour, whatever the scissor, and the letterbox
    // with opaque black: after a present the letterbox holds nothing defined.
    void clear(float red, float green, float blue, float alpha);
    // Paints a rectangle of the back buffer (counted from its top-left) with one colour,
    // without blending: for plain shapes drawn before any texture exists.
    void fill(const Rect& area, float red, float green, float blue, float alpha);

    void setProgram(const ShaderProgram& program);
    // Texture unit 0; none unbinds.
    void setTexture(const Texture* texture);
    // Feeds the vertex attribute from the buffer, one vertex after another.
    void setVertexBufferAt(GLuint attribute, const VertexBuffer& buffer);
    // Draws numTriangles triangles (all that follow when negative) from the indices at
    // firstIndex on. Throws GpuError for a range outside the buffer.
    void drawTriangles(const IndexBuffer& indices, int firstIndex = 0, int numTriangles = -1);
    // Hands the draws given so far to the driver without waiting for them, so that it carries
    // them out while more are given.
    void flush();

    // Sends overlaySignal, then presentingSignal, then shows the picture. The window's pixels are
    // undefined afterwards.
    void present();

    // Pixels of the window's drawable as drawn so far (call before present), rows top-down.
    Image readPixels() const;
    Image readPixels(Rect windowArea) const;
    // The drawable's pixels as a PNG file.
    void writePng(const std::string& path) const { gpu::writePng(readPixels().view(), path); }

    // Sent at each present, first: what lies over the game's picture (the host's own display objects)
    // draws itself here, so that it shows in screenshots too.
    ecs::Signal<> overlaySignal;
    // Sent just before each present, while the picture can still be read: where screenshots are taken.
    ecs::Signal<> presentingSignal;

private:
    void applyRectangles();
    int drawableHeight() const;
    void glScissorRect(const Rect& r) const;

    host::Host& host_;
    Rect backBuffer_;
    std::optional<Rect> scissor_;
};

}  // namespace platform::gpu
