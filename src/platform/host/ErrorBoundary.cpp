#include "platform/host/ErrorBoundary.h"

#include <cstdio>

namespace platform::host {

void reportError(std::string_view what) noexcept {
    // Kept to one line, so that each error is one line of the log.
    std::fputs("error: ", stderr);
    for (const char c : what) std::fputc(c == '\n' || c == '\r' ? ' ' : c, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace platform::host
