#pragma once

#include <stdexcept>

namespace brenvale::utils::clips {

// A clip document that does not read, or a library clip name without a document.
class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brenvale::utils::clips
