/*
 * Holds the shader pair for textured quads and prepares its uniforms. Construction links the
 * program, looks up the matrix and constants locations, and sets starting values, which leaves the
 * program current.
 */
#include "platform/gpu/SpriteProgram.h"

namespace platform::gpu {

namespace {

constexpr const char* vertexSource = R"(#version 100
attribute vec3 a_position;
attribute vec3 a_uva;
uniform mat4 u_matrix;
uniform vec4 u_constants;
varying vec2 v_uv;
varying float v_factor;
void main() {
    gl_Position = u_matrix * vec4(a_position, 1.0);
    v_uv = a_uva.xy / u_constants.xy;
    v_factor = u_constants.z * a_uva.z;
}
)";

constexpr const char* fragmentSource = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying float v_factor;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_factor;
}
)";

}  // namespace

SpriteProgram::SpriteProgram()
    : program_(vertexSource, fragmentSource, {"a_position", "a_uva"}),
      matrix_(program_.uniform("u_matrix")),
      constants_(program_.uniform("u_constants")) {
    program_.setInt(program_.uniform("u_texture"), 0);
    // Divisors of 1 pass u and v through unchanged, and a factor of 1 leaves only the vertex's own
    // a. The matrix is all zeros after linking, so setMatrix must be called before anything can
    // show.
    setConstants(1, 1, 1, 0);
}

}  // namespace platform::gpu
