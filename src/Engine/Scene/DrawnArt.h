#pragma once

#include <cstddef>

namespace VEXO::inline Engine {

/// What loaded vector art takes drawn at the sizes that pictures show it at, with the little kept for a screen that
/// opens again.
std::size_t DrawnArtBytes();

} // namespace VEXO::inline Engine
