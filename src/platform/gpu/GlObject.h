/*
 * Ties a GL object name to the lifetime of a C++ object, with 0 standing for no object. Moving
 * hands the name over and leaves 0 behind, so one owner deletes it. Deletion calls GL, so the
 * context the name belongs to must be current when an owner is destroyed or assigned to.
 */
#pragma once

#include <GLES2/gl2.h>

#include <utility>

namespace platform::gpu {

// Sole owner of one GL object name; the traits say how the name is deleted.
template <class Traits>
class GlObject {
public:
    GlObject() = default;
    explicit GlObject(GLuint name) : name_(name) {}
    ~GlObject() { reset(); }
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // Without this check, moving an object onto itself would delete its own name.
        if (this != &other) {
            reset();
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint get() const { return name_; }

private:
    void reset() {
        // Empty and moved-from owners make no GL call, so they can be destroyed without a context.
        if (name_ != 0) Traits::destroy(name_);
        name_ = 0;
    }

    GLuint name_ = 0;
};

struct TextureTraits {
    static void destroy(GLuint name) { glDeleteTextures(1, &name); }
};
struct BufferTraits {
    static void destroy(GLuint name) { glDeleteBuffers(1, &name); }
};
struct ShaderTraits {
    static void destroy(GLuint name) { glDeleteShader(name); }
};
struct ProgramTraits {
    static void destroy(GLuint name) { glDeleteProgram(name); }
};

using GlTexture = GlObject<TextureTraits>;
using GlBuffer = GlObject<BufferTraits>;
using GlShader = GlObject<ShaderTraits>;
using GlProgram = GlObject<ProgramTraits>;

}  // namespace platform::gpu
