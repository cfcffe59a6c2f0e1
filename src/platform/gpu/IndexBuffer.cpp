/*
 * Reserves a GL element buffer of fixed size and rewrites ranges of it. Both functions need a
 * current GL context and leave this buffer bound to GL_ELEMENT_ARRAY_BUFFER.
 */
#include "platform/gpu/IndexBuffer.h"

#include "platform/gpu/GpuError.h"

namespace platform::gpu {

IndexBuffer::IndexBuffer(int numIndices) : numIndices_(numIndices) {
    if (numIndices <= 0) throw GpuError("IndexBuffer: unusable size");
    GLuint name = 0;
    glGenBuffers(1, &name);
    if (name == 0) throw GpuError("IndexBuffer: no buffer name");
    buffer_ = GlBuffer(name);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    // Null data reserves storage with undefined contents, so indices must be uploaded before they
    // are drawn.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sizeof(std::uint16_t)) * numIndices, nullptr,
                 GL_DYNAMIC_DRAW);
}

void IndexBuffer::upload(std::span<const std::uint16_t> indices, int firstIndex) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // room for 6, two indices from 4 on fit and three throw.
    if (firstIndex < 0 ||
        static_cast<std::size_t>(firstIndex) + indices.size() > static_cast<std::size_t>(numIndices_))
        throw GpuError("IndexBuffer: upload past the end");
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer_.get());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, GLintptr(firstIndex * sizeof(std::uint16_t)),
                    GLsizeiptr(indices.size_bytes()), indices.data());
}

}  // namespace platform::gpu
