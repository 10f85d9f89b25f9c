#pragma once

#include "Engine/Scene/Geometry.h"

#include <cstdint>

namespace VEXO::Core {

/// From 0xRRGGBB; the top byte is ignored.
constexpr Color ConvertToColor32ForcingAlpha(std::uint32_t rgb, int alpha) {
    const auto channel = [](std::uint32_t bits) { return (bits & 0xFF) / 255.0f; };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), channel(alpha)};
}

/// From 0xAARRGGBB.
constexpr Color ConvertToColor32(std::uint32_t argb) {
    return ConvertToColor32ForcingAlpha(argb, argb >> 24);
}

} // namespace VEXO::Core
