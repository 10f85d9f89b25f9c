/*
 * Works on bytes, and turns to code points only where `Trim` meets a non-ASCII byte at an end. The
 * number parsers share one path: strip ASCII blanks, convert, and accept only when nothing is left
 * over. The throwing forms wrap the optional ones, and `Replace` is a `Split` followed by a
 * `Join`.
 */
#include "Engine/Base/Strings.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace VEXO::inline Engine::Strings {
namespace {

std::string_view WithoutAsciiBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // In an all-blank text nothing is found, and `npos + 1` wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = WithoutAsciiBlanks(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus, and so fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <class Number>
Number Required(std::optional<Number> value, std::string_view text) {
    if (!value)
        throw FormatError("'" + std::string(text) + "' is not a valid number.");
    return *value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 for ever, so the whole text becomes one part.
        const auto end = separator.empty() ? text.npos : text.find(separator);
        const auto part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        if (end == text.npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string Trim(std::string_view text) {
    text = WithoutAsciiBlanks(text);
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    // With the ASCII blanks gone, an ASCII byte at an end cannot belong to white space, so
    // decoding is needed only for other bytes.
    if (text.empty() || (isAscii(text.front()) && isAscii(text.back())))
        return std::string(text);
    const std::u32string characters = Unicode::ToCodePoints(text);
    const auto first = std::ranges::find_if_not(characters, Unicode::IsWhiteSpace);
    // The backward search stops at `first`, so a text of nothing but white space gives an empty
    // range.
    const auto last = std::find_if_not(characters.rbegin(), std::make_reverse_iterator(first), Unicode::IsWhiteSpace);
    return Unicode::FromCodePoints({first, last.base()});
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // This needs the empty parts kept: "a,,b" splits into "a", "" and "b", so both commas are
    // replaced.
    return Join(Split(text, from), to);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    const auto value = TryParse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are no numbers here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) {
    return Required(TryParseInt(text), text);
}

std::int64_t ParseInt64(std::string_view text) {
    return Required(TryParseInt64(text), text);
}

} // namespace VEXO::inline Engine::Strings
