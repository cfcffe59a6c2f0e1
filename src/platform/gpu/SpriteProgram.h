#pragma once

#include <span>

#include "platform/gpu/ShaderProgram.h"

namespace platform::gpu {

// The one program all textured quads are drawn with.
// Inputs: attribute 0, the position (x, y, z); attribute 1, (u, v, a); a 4×4 matrix M and a
// vector c. The vertex lands at M × (x, y, z, 1), samples texture unit 0 at (u ÷ c.x, v ÷ c.y)
// and is multiplied by c.z × a. Texels are premultiplied, so the factor fades the whole colour.
class SpriteProgram {
public:
    static constexpr GLuint positionAttribute = 0;
    static constexpr GLuint uvaAttribute = 1;

    SpriteProgram();

    // M, column-major as GL takes it (element [4 × column + row]).
    void setMatrix(std::span<const float, 16> columnMajor) const {
        program_.setMatrix4(matrix_, columnMajor);
    }
    void setConstants(float x, float y, float z, float w) const {
        program_.setVector4(constants_, x, y, z, w);
    }

    const ShaderProgram& program() const { return program_; }

private:
    ShaderProgram program_;
    GLint matrix_;
    GLint constants_;
};

}  // namespace platform::gpu
