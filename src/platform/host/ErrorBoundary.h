#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace platform::host {

// Writes "error: <what>" as one line to standard error, then tells the error listener.
void reportError(std::string_view what) noexcept;

// One listener told of every reported error (the play-test driver's exit status); empty for none.
void setErrorListener(std::function<void(std::string_view)> listener);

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
