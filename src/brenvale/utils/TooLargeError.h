#pragma once

#include <stdexcept>

namespace brenvale::utils {

// A value larger than the program takes: refused, as a text that makes no sense is, but said on standard
// error by the readers, since the bound is the program's own and the document's author may not know it.
class TooLargeError : public std::length_error {
public:
    using std::length_error::length_error;
};

}  // namespace brenvale::utils
