/*
 * Sets up the shared fixture for GPU tests: a headless host, a Context on it, and a sprite program
 * with buffers for one quad. Tests call projectPixels() to choose the coordinates, drawQuad() to
 * refill the buffers and draw, and pixel() to read the result. SetUp() binds the program and
 * buffers once, and drawQuad() relies on them staying bound.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

#include "platform/gpu/Context.h"
#include "platform/gpu/IndexBuffer.h"
#include "platform/gpu/SpriteProgram.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/VertexBuffer.h"
#include "support/HeadlessHost.h"
#include "support/Pixels.h"

namespace platform::gpu::testing {

// A headless 800 × 500 window with its context, the sprite program and one quad's buffers.
class GpuTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = support::headlessHost();
        context = std::make_unique<Context>(*host);
        program = std::make_unique<SpriteProgram>();
        positions = std::make_unique<VertexBuffer>(4, 3);
        uvas = std::make_unique<VertexBuffer>(4, 3);
        indices = std::make_unique<IndexBuffer>(6);
        // Two triangles over corners numbered top left, top right, bottom right, bottom left, the
        // order in which drawQuad() writes them.
        const std::array<std::uint16_t, 6> quad{0, 1, 2, 2, 3, 0};
        indices->upload(quad);
        context->setProgram(program->program());
        context->setVertexBufferAt(SpriteProgram::positionAttribute, *positions);
        context->setVertexBufferAt(SpriteProgram::uvaAttribute, *uvas);
    }

    // Pixel coordinates of a back buffer of width × height onto clip space, y downward.
    void projectPixels(int width, int height) {
        // Elements 12 and 13 are the translation. For width 800, x = 0 maps to −1 and x = 800 to 2
        // − 1 = 1; y = 0 maps to 1 and y = height to −1.
        std::array<float, 16> m{};
        m[0] = 2.0f / width;
        m[5] = -2.0f / height;
        m[10] = 1;
        m[12] = -1;
        m[13] = 1;
        m[15] = 1;
        program->setMatrix(m);
    }

    // The rectangle (x, y, w, h) of the back buffer, showing texture coordinates (0, 0)…(u1, v1).
    void drawQuad(const Texture& texture, float x, float y, float w, float h, float u1 = 1, float v1 = 1,
                  float factor = 1) {
        const std::array<float, 12> p{x, y, 0, x + w, y, 0, x + w, y + h, 0, x, y + h, 0};
        const std::array<float, 12> t{0, 0, 1, u1, 0, 1, u1, v1, 1, 0, v1, 1};
        positions->upload(p);
        uvas->upload(t);
        program->setConstants(1, 1, factor, 0);
        context->setTexture(&texture);
        context->drawTriangles(*indices);
    }

    static Image solid(int width, int height, std::array<std::uint8_t, 4> rgba) {
        Image image{width, height, {}};
        for (int i = 0; i < width * height; ++i)
            image.rgba.insert(image.rgba.end(), rgba.begin(), rgba.end());
        return image;
    }

    // Counts from the window's top left corner, not the back buffer's, so letterbox pixels can be
    // read too.
    support::Rgba pixel(int x, int y) const {
        return support::pixelOf(context->readPixels({x, y, 1, 1}), 0, 0);
    }

    // Members are destroyed in reverse order, so the buffers and program go before the context,
    // and the host last. Keep this order when adding GL objects.
    std::unique_ptr<host::Host> host;
    std::unique_ptr<Context> context;
    std::unique_ptr<SpriteProgram> program;
    std::unique_ptr<VertexBuffer> positions;
    std::unique_ptr<VertexBuffer> uvas;
    std::unique_ptr<IndexBuffer> indices;
};

using support::near;

}  // namespace platform::gpu::testing
