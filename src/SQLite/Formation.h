#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace VEXO::inline Engine {
class Schema;
} // namespace VEXO::inline Engine

namespace VEXO::SQLite {

/// A starting eleven's shape. Slot 0 is the goalkeeper's; offsets are fractions of the pitch, x from the left touch
/// line and y from the own goal line.
struct Formation {
    template <class T>
    using Slots = std::array<T, 11>;

    int FormationId = 0;
    std::string FormationName;
    std::optional<float> Offset0x, Offset1x, Offset2x, Offset3x, Offset4x, Offset5x, Offset6x, Offset7x, Offset8x,
        Offset9x, Offset10x;
    std::optional<float> Offset0y, Offset1y, Offset2y, Offset3y, Offset4y, Offset5y, Offset6y, Offset7y, Offset8y,
        Offset9y, Offset10y;
    std::optional<std::int64_t> Position0, Position1, Position2, Position3, Position4, Position5, Position6, Position7,
        Position8, Position9, Position10;

    /// True when no offset and no position is missing.
    bool IsValid() const;

    // These four throw `FormatError` unless the row is valid.
    Slots<float> OffsetX() const;
    Slots<float> OffsetY() const;
    Slots<std::int64_t> Positions() const;
    std::string ToString() const;

    static const Schema& Keys();
};

} // namespace VEXO::SQLite
