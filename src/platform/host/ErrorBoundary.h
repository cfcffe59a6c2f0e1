#pragma once

#include <exception>
#include <string_view>

namespace platform::host {

// Writes "error: <what>" as one line to standard error.
void reportError(std::string_view what) noexcept;

// Runs the action and reports whatever it throws instead of letting it end the program:
// one bad document or script must never stop the game.
template <class F>
void guarded(F&& action) noexcept {
    try {
        action();
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("unknown exception");
    }
}

}  // namespace platform::host
