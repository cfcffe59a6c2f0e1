#include "platform/gpu/Overlay.h"

#include <array>
#include <cstdint>

#include "platform/gpu/Context.h"
#include "platform/gpu/IndexBuffer.h"
#include "platform/gpu/SpriteProgram.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/VertexBuffer.h"

namespace platform::gpu {

namespace {

// Gives the program current at construction back at destruction: setting a program's uniforms
// makes it current.
class KeepProgram {
public:
    KeepProgram() { glGetIntegerv(GL_CURRENT_PROGRAM, &previous_); }
    ~KeepProgram() { glUseProgram(static_cast<GLuint>(previous_)); }
    KeepProgram(const KeepProgram&) = delete;
    KeepProgram& operator=(const KeepProgram&) = delete;

private:
    GLint previous_ = 0;
};

}  // namespace

struct Overlay::Resources {
    Resources() {
        // Clip space as it stands: the corners of the back buffer, the picture's top row at the top.
        positions.upload(std::array<float, 12>{-1, 1, 0, 1, 1, 0, 1, -1, 0, -1, -1, 0});
        indices.upload(std::array<std::uint16_t, 6>{0, 1, 2, 2, 3, 0});
        std::array<float, 16> identity{};
        identity[0] = identity[5] = identity[10] = identity[15] = 1;
        program.setMatrix(identity);
    }

    SpriteProgram program;
    VertexBuffer positions{4, 3};
    VertexBuffer uvas{4, 3};
    IndexBuffer indices{6};
    std::unique_ptr<Texture> texture;
};

Overlay::Overlay() = default;
Overlay::~Overlay() = default;

void Overlay::draw(Context& context, const ImageView& picture) {
    const KeepProgram keep;
    if (!gl_) gl_ = std::make_unique<Resources>();
    Resources& gl = *gl_;
    if (gl.texture)
        gl.texture->update(picture);
    else
        gl.texture = std::make_unique<Texture>(picture);
    // The picture sits in the texture's top-left corner, which may be larger.
    const auto u = static_cast<float>(picture.width) / static_cast<float>(gl.texture->textureWidth());
    const auto v = static_cast<float>(picture.height) / static_cast<float>(gl.texture->textureHeight());
    gl.uvas.upload(std::array<float, 12>{0, 0, 1, u, 0, 1, u, v, 1, 0, v, 1});

    context.setProgram(gl.program.program());
    context.setTexture(gl.texture.get());
    context.setVertexBufferAt(SpriteProgram::positionAttribute, gl.positions);
    context.setVertexBufferAt(SpriteProgram::uvaAttribute, gl.uvas);
    context.drawTriangles(gl.indices, 0, 2);
}

}  // namespace platform::gpu
