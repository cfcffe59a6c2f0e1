/*
 * Chooses once, at construction, whether view_ points at the caller's bytes or at copy_.
 */
#include "platform/host/KeptBytes.h"

#include "platform/host/EmbeddedFiles.h"

namespace platform::host {

KeptBytes::KeptBytes(std::string_view bytes) {
    if (EmbeddedFiles::holds(bytes)) {
        view_ = bytes;
    } else {
        copy_ = bytes;
        view_ = copy_;
    }
}

}  // namespace platform::host
