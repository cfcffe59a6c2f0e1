#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::host {
class Host;
}

namespace playtest {

// One line of an input script: FRAME VERB ARGS. "tap" and "key" are expanded into a down
// at their frame and an up two frames later.
struct InputEvent {
    enum class Verb { Down, Move, Up, KeyDown, KeyUp };
    long frame = 0;
    Verb verb = Verb::Down;
    int slot = 0;
    double x = 0;
    double y = 0;
    uint32_t code = 0;
};

// Throws std::invalid_argument naming the line of a malformed event.
std::vector<InputEvent> parseInputScript(const std::string& text);

// Delivers the events of one frame to the host, in script order.
void deliver(const std::vector<InputEvent>& events, long frame, platform::host::Host& host);

}  // namespace playtest
