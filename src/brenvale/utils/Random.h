#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace brenvale::utils {

// The one random generator of the run. Every random draw of the game goes through it, so a
// run started with the same seed repeats exactly.
class Random {
public:
    static void seed(std::uint32_t seed);
    // A number in [0, 1).
    static double next();
    // floor(next() × count): an index below count with equal chance; 0 for a count of 0.
    static std::size_t below(std::size_t count);
    // The generator itself, whose whole state a test may save and put back.
    static std::mt19937& generator();
};

}  // namespace brenvale::utils
