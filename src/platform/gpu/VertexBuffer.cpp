/*
 * Allocates a fixed-size GL vertex buffer and rewrites ranges of it. The constructor checks the
 * shape and reserves the storage; upload checks that the data is whole vertices within it, then
 * copies.
 */
#include "platform/gpu/VertexBuffer.h"

#include "platform/gpu/GpuError.h"

namespace platform::gpu {

namespace {
GLuint makeBuffer(GLenum target, GLsizeiptr bytes) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    if (name == 0) throw GpuError("buffer: no buffer name");
    glBindBuffer(target, name);
    // With a null pointer GL reserves the bytes but leaves their contents undefined, so vertices
    // must be uploaded before they are drawn.
    glBufferData(target, bytes, nullptr, GL_DYNAMIC_DRAW);
    return name;
}
}  // namespace

VertexBuffer::VertexBuffer(int numVertices, int floatsPerVertex)
    : numVertices_(numVertices), floatsPerVertex_(floatsPerVertex) {
    // A GL vertex attribute has one to four components. The check comes before the buffer is made,
    // so a bad size creates nothing.
    if (numVertices <= 0 || floatsPerVertex < 1 || floatsPerVertex > 4)
        throw GpuError("VertexBuffer: unusable size");
    buffer_ =
        GlBuffer(makeBuffer(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(float)) * numVertices * floatsPerVertex));
}

void VertexBuffer::upload(std::span<const float> data, int firstVertex) {
    const std::size_t capacity = static_cast<std::size_t>(numVertices_) * floatsPerVertex_;
    const std::size_t offset = static_cast<std::size_t>(firstVertex) * floatsPerVertex_;
    // For 4 vertices of 3 floats the capacity is 12; starting at vertex 2 the offset is 6, leaving
    // room for 6 floats. An empty upload passes and writes nothing.
    if (firstVertex < 0 || data.size() % floatsPerVertex_ != 0 || offset + data.size() > capacity)
        throw GpuError("VertexBuffer: upload past the end or not whole vertices");
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(offset * sizeof(float)), GLsizeiptr(data.size_bytes()),
                    data.data());
}

}  // namespace platform::gpu
