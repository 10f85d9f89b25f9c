#pragma once

#include <cstdint>

namespace VEXO::Game::UI {

/// A bound typed in the OVR popup, brought within [lower, upper]; when the lower end exceeds the upper one, the lower
/// wins.
std::int64_t ClampBound(std::int64_t value, std::int64_t lower, std::int64_t upper);

} // namespace VEXO::Game::UI
