#pragma once

#include <cstdint>
#include <span>

#include "platform/gpu/GlObject.h"

namespace platform::gpu {

// A buffer of 16-bit vertex indices for frequent updates, allocated once and rewritten in place.
class IndexBuffer {
public:
    explicit IndexBuffer(int numIndices);

    // Writes indices from firstIndex on; throws GpuError past the end.
    void upload(std::span<const std::uint16_t> indices, int firstIndex = 0);

    int numIndices() const { return numIndices_; }
    GLuint name() const { return buffer_.get(); }

private:
    GlBuffer buffer_;
    int numIndices_;
};

}  // namespace platform::gpu
