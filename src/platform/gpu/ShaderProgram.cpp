/*
 * Builds a GL program from two shader sources and sets its uniforms. Construction compiles both
 * stages, attaches them, binds the attribute names to locations, links, and then detaches the
 * shaders. A failed step throws GpuError, with the driver's log when compiling or linking is what
 * failed. Callers look a location up once by name and hand it back to the setters.
 */
#include "platform/gpu/ShaderProgram.h"

#include <string>
#include <vector>

#include "platform/gpu/GpuError.h"

namespace platform::gpu {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null, so a length of 1 is an empty log.
    if (length <= 1) return "(no log)";
    std::vector<char> text(static_cast<std::size_t>(length));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    // Building the string from the pointer ends it at the null, which keeps the terminator out of
    // the message.
    return std::string(text.data());
}

GlShader compile(GLenum stage, std::string_view source) {
    GlShader shader(glCreateShader(stage));
    if (shader.get() == 0) throw GpuError("shader: no shader name");
    const char* text = source.data();
    // The length is passed explicitly because a string_view need not end in a null.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader.get(), 1, &text, &length);
    glCompileShader(shader.get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE)
        throw GpuError(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                       " shader does not compile: " + infoLog(shader.get(), false));
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource,
                             std::initializer_list<const char*> attributes) {
    const GlShader vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GlShader fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = GlProgram(glCreateProgram());
    if (program_.get() == 0) throw GpuError("shader program: no program name");
    glAttachShader(program_.get(), vertex.get());
    glAttachShader(program_.get(), fragment.get());
    GLuint location = 0;
    // GL applies attribute bindings at link time, so they must be set before glLinkProgram; bound
    // later, they would wait for another link.
    for (const char* name : attributes) glBindAttribLocation(program_.get(), location++, name);
    glLinkProgram(program_.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program_.get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) throw GpuError("shader program does not link: " + infoLog(program_.get(), true));
    // The linked program keeps what it needs; the shaders are deleted with their wrappers.
    glDetachShader(program_.get(), vertex.get());
    glDetachShader(program_.get(), fragment.get());
}

GLint ShaderProgram::uniform(const char* name) const {
    const GLint location = glGetUniformLocation(program_.get(), name);
    // GL reports an unknown name as -1, and the glUniform calls silently ignore that location.
    // Throwing here makes a misspelt name show at once.
    if (location < 0) throw GpuError(std::string("shader program has no uniform ") + name);
    return location;
}

GLint ShaderProgram::attribute(const char* name) const {
    const GLint location = glGetAttribLocation(program_.get(), name);
    if (location < 0) throw GpuError(std::string("shader program has no attribute ") + name);
    return location;
}

void ShaderProgram::setMatrix4(GLint location, std::span<const float, 16> columnMajor) const {
    // glUniform calls write to whichever program is current, so this one must be made current
    // first. It stays current afterwards, and a caller that needs the earlier program has to
    // restore it. The location must come from this same program.
    glUseProgram(program_.get());
    glUniformMatrix4fv(location, 1, GL_FALSE, columnMajor.data());
}

void ShaderProgram::setVector4(GLint location, float x, float y, float z, float w) const {
    glUseProgram(program_.get());
    glUniform4f(location, x, y, z, w);
}

void ShaderProgram::setInt(GLint location, int value) const {
    glUseProgram(program_.get());
    glUniform1i(location, value);
}

}  // namespace platform::gpu
