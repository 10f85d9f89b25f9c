#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace VEXO::inline Engine {

/// A small seeded generator that gives the same numbers on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The game's own generator (main thread). It is seeded by the system; a test assigns another.
    static Random& Shared();

    std::uint64_t Next();
    /// Uniform in [0, 1).
    double Value();
    /// Uniform in [minimum, limit); `minimum` when that is empty.
    int Range(int minimum, int limit);
    double Range(double minimum, double limit) { return minimum + Value() * (limit - minimum); }
    bool Chance(double probability) { return Value() < probability; }

    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::swap(list[count - 1], list[Range(0, count)]);
    }

private:
    std::uint64_t _state;
};

} // namespace VEXO::inline Engine
