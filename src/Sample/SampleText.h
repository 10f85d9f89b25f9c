#pragma once

#include "Engine/Json/Json.h"

#include <string>

namespace VEXO::Sample {

/// The multi-line form in which results are printed: one member per line, indented by three spaces.
std::string IndentedJson(const Json& json);

/// The text with the value of every token, secret, key and receipt replaced by its first two characters and stars,
/// in JSON members ("qzToken": "...") and in printed pairs (serviceKey : ...). Nothing else changes.
std::string MaskSecrets(std::string_view text);

/// A value shown masked: its first two characters and stars.
std::string Masked(std::string_view value);

/// "True" or "False".
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

/// At most `limit` UTF-16 units of the text, never half of a surrogate pair.
std::string CutToUtf16Units(std::string_view text, std::size_t limit);

} // namespace VEXO::Sample
