/*
 * A pair of floats, zero by default, equal when both match exactly.
 */
#pragma once

namespace VEXO::inline Engine {

struct Vector2 {
    float X = 0;
    float Y = 0;

    bool operator==(const Vector2&) const = default;
};

} // namespace VEXO::inline Engine
