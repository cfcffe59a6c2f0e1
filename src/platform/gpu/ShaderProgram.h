#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/gpu/GlObject.h"

namespace platform::gpu {

// A linked GLSL ES 1.00 program. Construction throws GpuError carrying the compiler's or
// linker's own text.
class ShaderProgram {
public:
    // The attributes are bound to locations 0, 1, … in the order given.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource,
                  std::initializer_list<const char*> attributes);

    // Throw GpuError for a name the linked program does not have (or has optimised away).
    GLint uniform(const char* name) const;
    GLint attribute(const char* name) const;

    // Uniform setters make this program current first.
    void setMatrix4(GLint location, std::span<const float, 16> columnMajor) const;
    void setVector4(GLint location, float x, float y, float z, float w) const;
    void setInt(GLint location, int value) const;

    GLuint name() const { return program_.get(); }

private:
    GlProgram program_;
};

}  // namespace platform::gpu
