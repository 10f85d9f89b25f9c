/*
 * Each number is one step of `Next`, which advances the 64-bit state and scrambles it; the other
 * functions reshape the result.
 */
#include "Engine/Base/Random.h"

#include <random>

namespace VEXO::inline Engine {

Random& Random::Shared() {
    static Random shared(std::uint64_t{std::random_device{}()} << 32 | std::random_device{}());
    return shared;
}

// SplitMix64: eight bytes of state, and neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double Random::Value() {
    // The top 53 bits fit a double exactly, so the largest result stays below 1.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

int Random::Range(int minimum, int limit) {
    if (limit <= minimum)
        return minimum;
    // Widened first, since the width of a large range can overflow `int`.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - minimum);
    return static_cast<int>(minimum + static_cast<std::int64_t>(Next() % count));
}

} // namespace VEXO::inline Engine
