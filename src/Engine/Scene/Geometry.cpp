/*
 * Point, rectangle and colour arithmetic that keeps no state between calls; malformed colour text
 * yields an empty optional, not an exception.
 */
#include "Engine/Scene/Geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace VEXO::inline Engine {

float Vector2::Length() const {
    // `std::hypot` avoids overflow in the intermediate squares.
    return std::hypot(X, Y);
}

bool Bounds::Contains(Vector2 point) const {
    // Edges count as inside, corners included.
    return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return Min.X < other.Max.X && other.Min.X < Max.X && Min.Y < other.Max.Y && other.Min.Y < Max.Y;
}

std::optional<Color> Color::Parse(std::string_view text) {
    text.remove_prefix(text.starts_with('#') ? 1 : 0);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // Opacity stays 1 unless eight digits supply a fourth channel.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t channel = 0; channel < text.size() / digits; ++channel) {
        const char* first = text.data() + channel * digits;
        unsigned value = 0;
        // Parsing stops at the first non-hex character, so a pointer short of the end rejects
        // input such as "1G".
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // A single digit is scaled by 15, so "F80" gives 1, 8/15 and 0, the same as "FF8800".
        channels[channel] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits; 0.5 becomes 127.5, rounds to 128 and prints as
    // "80". Opacity is dropped.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B));
}

Vector2 Lerp(Vector2 from, Vector2 to, float amount) {
    // `std::lerp` returns exactly `to` at amount 1.
    return {std::lerp(from.X, to.X, amount), std::lerp(from.Y, to.Y, amount)};
}

Color Lerp(Color from, Color to, float amount) {
    return {std::lerp(from.R, to.R, amount), std::lerp(from.G, to.G, amount), std::lerp(from.B, to.B, amount),
            std::lerp(from.A, to.A, amount)};
}

} // namespace VEXO::inline Engine
