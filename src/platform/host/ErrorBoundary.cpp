#include "platform/host/ErrorBoundary.h"

#include <cstdio>

namespace platform::host {

namespace {
std::function<void(std::string_view)>& errorListener() {
    static std::function<void(std::string_view)> listener;
    return listener;
}
}  // namespace

void setErrorListener(std::function<void(std::string_view)> listener) {
    errorListener() = std::move(listener);
}

void reportError(std::string_view what) noexcept {
    // Kept to one line, so that each error is one line of the log.
    std::fputs("error: ", stderr);
    for (const char c : what) std::fputc(c == '\n' || c == '\r' ? ' ' : c, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    if (auto& listener = errorListener()) {
        try {
            listener(what);
        } catch (...) {
        }
    }
}

}  // namespace platform::host
