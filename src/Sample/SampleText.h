#pragma once

#include "Engine/Json/Json.h"

#include <string>
#include <vector>

namespace VEXO::Sample {

/// The multi-line form in which results are printed: one member per line, indented by three spaces.
std::string IndentedJson(const Json& json);

/// The text with the value of every token, secret, key and receipt replaced by its first two characters and stars,
/// in JSON members ("qzToken": "...") and in printed pairs (serviceKey : ...). Nothing else changes.
std::string MaskSecrets(std::string_view text);
/// The text with the values that are shown on screen and written nowhere else, such as a backup code, masked as above:
/// for what goes beyond the screen, such as the console.
std::string MaskScreenOnlySecrets(std::string_view text);

/// A value shown masked: its first two characters and stars.
std::string Masked(std::string_view value);

/// "True" or "False".
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

/// At most `limit` UTF-16 units of the text, never half of a surrogate pair.
std::string CutToUtf16Units(std::string_view text, std::size_t limit);
/// The text in pieces of at most `limit` UTF-16 units, from the front, none splitting a surrogate pair; one empty
/// piece for the empty text.
std::vector<std::string> SplitToUtf16Units(std::string_view text, std::size_t limit);
/// A text of `limit` UTF-16 units or more cut to `limit` units and followed by "..."; a shorter one unchanged.
std::string Ellipsized(std::string_view text, std::size_t limit);

} // namespace VEXO::Sample
