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
/// Whether two digests are the same, in a time that does not tell how much of them agrees.
bool AreSame(std::string_view digest, std::string_view other);

} // namespace VEXO::Sandbox::Secrets
