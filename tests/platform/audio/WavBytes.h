/*
 * Builds a complete WAV file in memory, header first and then samples, so that audio tests need no
 * file on disk.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace platform::audio::test {

// A mono 16-bit PCM WAV file of a soft 440 Hz tone.
inline std::string wavBytes(int milliseconds, int rate = 22050) {
    // Integer division drops a partial frame: 250 ms at 22050 gives 5512.
    const uint32_t frames = static_cast<uint32_t>(rate) * milliseconds / 1000;
    std::string out;
    const auto put = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    out += "RIFF";
    // Counts the bytes after this field: 36 of header plus two per sample.
    put(36 + frames * 2, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(4000 * std::sin(2 * M_PI * 440 * i / rate))), 2);
    return out;
}

}  // namespace platform::audio::test
