#pragma once

#include <optional>
#include <string>

namespace VEXO::Game::CouponHandler {

/// The number after the last "_" of a refusal's reason, when it is a 32-bit integer: its text explains the refusal.
std::optional<int> ErrorCodeOf(const std::string& reason);

/// The localized explanation of a refused code; the general one when the reason names none, or none that has a text.
/// Without a reason (no answer came) it is the general one too.
std::string ErrorMessageOf(const std::optional<std::string>& reason);

} // namespace VEXO::Game::CouponHandler
