/*
 * Turns the text of an input script into touch and key events and hands them to the host frame by
 * frame. Parsing expands taps and keys into pairs and sorts everything by frame; delivery then
 * picks out the events of the frame it is given. No position is kept between deliveries, so the
 * caller passes each frame once: a skipped frame loses its events and a repeated one sends them
 * again.
 */
#include "playtest/InputScript.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "platform/host/Host.h"

namespace playtest {

std::vector<InputEvent> parseInputScript(const std::string& text) {
    std::vector<InputEvent> events;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cutting the comment first lets "60 tap 403 140 # seeds" read as a plain tap. A line left
        // blank is skipped but still counted, so errors name the line as the file has it.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        InputEvent e;
        std::string verb;
        // Extraction also fails on a number too large for a long, which is then reported as no
        // frame.
        if (!(in >> e.frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            throw std::invalid_argument("input line " + std::to_string(number) + ": no frame");
        }
        // A tap's or a key's release comes two frames later, and must still be a frame a run counts to.
        if (e.frame > std::numeric_limits<long>::max() - 2)
            throw std::invalid_argument("input line " + std::to_string(number) + ": frame " +
                                        std::to_string(e.frame) + " lies past the last frame a run reaches");
        in >> verb;
        bool ok = true;
        // Call it only once the arguments are read, since the second event is a copy of the first.
        // "10 tap 403 140" gives a Down at 10 and an Up at 12, both in slot 0.
        auto pair = [&](InputEvent::Verb a, InputEvent::Verb b) {
            InputEvent second = e;
            e.verb = a;
            second.verb = b;
            second.frame = e.frame + 2;
            events.push_back(e);
            events.push_back(second);
        };
        if (verb == "down" || verb == "move") {
            ok = static_cast<bool>(in >> e.slot >> e.x >> e.y);
            e.verb = verb == "down" ? InputEvent::Verb::Down : InputEvent::Verb::Move;
            if (ok) events.push_back(e);
        } else if (verb == "up") {
            ok = static_cast<bool>(in >> e.slot);
            e.verb = InputEvent::Verb::Up;
            if (ok) events.push_back(e);
        } else if (verb == "tap") {
            ok = static_cast<bool>(in >> e.x >> e.y);
            if (ok) pair(InputEvent::Verb::Down, InputEvent::Verb::Up);
        } else if (verb == "keydown" || verb == "keyup") {
            ok = static_cast<bool>(in >> e.code);
            e.verb = verb == "keydown" ? InputEvent::Verb::KeyDown : InputEvent::Verb::KeyUp;
            if (ok) events.push_back(e);
        } else if (verb == "key") {
            ok = static_cast<bool>(in >> e.code);
            if (ok) pair(InputEvent::Verb::KeyDown, InputEvent::Verb::KeyUp);
        } else {
            // A frame with no verb after it ends here too, as the verb is then empty.
            ok = false;
        }
        if (!ok) throw std::invalid_argument("input line " + std::to_string(number) + ": \"" + line + "\"");
    }
    // A tap at 10 followed by a move at 11 is stored as 10, 12, 11 until this sort. It must be
    // stable, so that events of one frame keep their script order.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return events;
}

void deliver(const std::vector<InputEvent>& events, long frame, platform::host::Host& host) {
    for (const auto& e : events) {
        if (e.frame != frame) continue;
        switch (e.verb) {
            case InputEvent::Verb::Down:
                host.injectTouchDown(e.slot, e.x, e.y);
                break;
            case InputEvent::Verb::Move:
                host.injectTouchMove(e.slot, e.x, e.y);
                break;
            case InputEvent::Verb::Up:
                host.injectTouchUp(e.slot);
                break;
            case InputEvent::Verb::KeyDown:
                host.injectKeyDown(e.code);
                break;
            case InputEvent::Verb::KeyUp:
                host.injectKeyUp(e.code);
                break;
        }
    }
}

}  // namespace playtest
