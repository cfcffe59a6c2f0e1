#pragma once

#include <stdexcept>

namespace platform::gpu {

// A GPU resource could not be made: a shader that does not compile or link, a texture
// larger than the device allows, a buffer written past its end.
class GpuError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::gpu
