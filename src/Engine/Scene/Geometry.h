#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VEXO::inline Engine {

/// A point, size or direction. On the canvas its unit is the reference unit and y grows upwards.
struct Vector2 {
    float X = 0;
    float Y = 0;

    float Length() const;

    friend bool operator==(Vector2, Vector2) = default;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend Vector2 operator*(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    friend Vector2 operator*(Vector2 a, float factor) { return {a.X * factor, a.Y * factor}; }
    friend Vector2 operator/(Vector2 a, float divisor) { return {a.X / divisor, a.Y / divisor}; }
};

/// An upright rectangle from its bottom-left to its top-right corner.
struct Bounds {
    Vector2 Min;
    Vector2 Max;

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) / 2; }
    bool Contains(Vector2 point) const;
    bool Overlaps(const Bounds& other) const;
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// "RRGGBB", as colour markup wants it.
    std::string ToHex() const;

    friend bool operator==(Color, Color) = default;
};

/// The value `amount` of the way from `from` to `to`. The amount is not clamped.
Vector2 Lerp(Vector2 from, Vector2 to, float amount);
Color Lerp(Color from, Color to, float amount);

} // namespace VEXO::inline Engine
