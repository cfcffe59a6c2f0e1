/*
 * Parses the command line in one pass from left to right, where each flag takes the argument after
 * it as its value. Numbers and two-part values go through the two helpers, which throw
 * std::invalid_argument naming the flag, as do a missing value and an unknown flag. The first bad
 * argument therefore ends the parse, and no partly filled Options is returned.
 */
#include "playtest/Options.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace playtest {

namespace {

long toNumber(std::string_view text, const char* what, long minimum = 0) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so "12x" parses as 12 and only the
    // end check rejects it. Overflow is reported through ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < minimum)
        throw std::invalid_argument(std::string(what) + " needs a number, not \"" + std::string(text) + "\"");
    return value;
}

std::pair<std::string, std::string> split(std::string_view text, char at, const char* what) {
    const size_t i = text.find(at);
    // Only the first separator counts: "5:a:b" gives "5" and "a:b". Both halves must be non-empty.
    if (i == std::string_view::npos || i == 0 || i + 1 == text.size())
        throw std::invalid_argument(std::string(what) + " needs the form A" + at + "B, not \"" +
                                    std::string(text) + "\"");
    return {std::string(text.substr(0, i)), std::string(text.substr(i + 1))};
}

}  // namespace

Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
            // Moves the loop's own index, so the value isn't then read as a flag.
            return argv[++i];
        };
        if (arg == "--frames") {
            o.frames = toNumber(value(), "--frames");
        } else if (arg == "--seed") {
            o.seed = static_cast<unsigned>(toNumber(value(), "--seed"));
        } else if (arg == "--saves") {
            o.saves = value();
        } else if (arg == "--start") {
            o.start = split(value(), ':', "--start");
        } else if (arg == "--doc") {
            auto [name, file] = split(value(), '=', "--doc");
            o.docs[name] = file;
        } else if (arg == "--input") {
            o.input = value();
        } else if (arg == "--shot") {
            auto [frame, file] = split(value(), ':', "--shot");
            // Negative frames name loading frames, hence the lowered minimum.
            o.shots.push_back({toNumber(frame, "--shot", std::numeric_limits<long>::min()), file});
        } else if (arg == "--dump") {
            o.dump = value();
        } else {
            throw std::invalid_argument("unknown argument \"" + std::string(arg) + "\"");
        }
    }
    return o;
}

}  // namespace playtest
