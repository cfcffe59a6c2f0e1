#include "brenvale/utils/Random.h"

namespace brenvale::utils {

std::mt19937& Random::generator() {
    static std::mt19937 instance(1);
    return instance;
}

void Random::seed(std::uint32_t seed) {
    generator().seed(seed);
}

double Random::next() {
    // Built from the raw 32-bit draw rather than a standard distribution, whose results differ
    // between library implementations: a seed must replay the same game everywhere.
    return generator()() / 4294967296.0;
}

std::size_t Random::below(std::size_t count) {
    if (count == 0) return 0;
    const auto index = static_cast<std::size_t>(next() * static_cast<double>(count));
    return index < count ? index : count - 1;
}

}  // namespace brenvale::utils
