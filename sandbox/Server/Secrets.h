#pragma once

#include <string>
#include <string_view>

namespace VEXO::Sandbox::Secrets {

/// A salted hash of the secret that is slow to compute, in a text that names its method and its costs.
std::string Hash(std::string_view secret);
/// Whether the secret is the one of a text that `Hash` made. False for any other text.
bool Matches(const std::string& hash, std::string_view secret);
/// Whether the text was made by `Hash`, and with today's costs.
bool IsCurrent(const std::string& hash);

} // namespace VEXO::Sandbox::Secrets
