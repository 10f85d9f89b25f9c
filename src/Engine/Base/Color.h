#pragma once

namespace VEXO::inline Engine {

/// An sRGB colour with straight alpha; each channel runs from 0 to 1.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    bool operator==(const Color&) const = default;
};

} // namespace VEXO::inline Engine
