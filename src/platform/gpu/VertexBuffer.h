#pragma once

#include <span>

#include "platform/gpu/GlObject.h"

namespace platform::gpu {

// A vertex buffer for frequent updates: a fixed number of vertices of a fixed number of
// floats each, allocated once and rewritten in place.
class VertexBuffer {
public:
    VertexBuffer(int numVertices, int floatsPerVertex);

    // Writes vertices from firstVertex on; throws GpuError past the end.
    void upload(std::span<const float> data, int firstVertex = 0);

    int numVertices() const { return numVertices_; }
    int floatsPerVertex() const { return floatsPerVertex_; }
    GLuint name() const { return buffer_.get(); }

private:
    GlBuffer buffer_;
    int numVertices_;
    int floatsPerVertex_;
};

}  // namespace platform::gpu
