#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests and transfer encodings. Raw bytes travel in `std::string`, as text does.
namespace VEXO::inline Engine::Encoding {

/// The standard alphabet, padded with "=".
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// The digest's raw bytes.
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Escapes every byte but ASCII letters, digits, "-._~" and those in `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = {});
/// Leaves "+" as it is.
std::string PercentDecode(std::string_view text);

} // namespace VEXO::inline Engine::Encoding
