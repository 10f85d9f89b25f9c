#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Everyday work on UTF-8 text, byte by byte and the same in every language. `Unicode` knows about characters.
namespace VEXO::inline Engine::Strings {

enum class EmptyParts { Keep, Skip };

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);

/// Joins texts or whole numbers.
template <class Range>
std::string Join(const Range& parts, std::string_view separator) {
    std::string text;
    std::string_view lead;
    for (const auto& part : parts) {
        text += lead;
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(part)>>)
            text += std::to_string(part);
        else
            text += part;
        lead = separator;
    }
    return text;
}

/// Without the white space, of any script, at both ends.
std::string Trim(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// One or more of the digits 0 to 9 and nothing else.
bool IsDigits(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Decimal numbers with an optional sign and surrounding blanks. Anything else, or a number out of range, is none.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// As above, but throwing `FormatError`.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);

} // namespace VEXO::inline Engine::Strings
