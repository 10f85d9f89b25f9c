#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace VEXO::inline Engine {

/// The characters of UTF-8 text. Malformed bytes read as U+FFFD. Nothing here but `Collator` depends on a language.
namespace Unicode {

/// The general categories that the game's rules tell apart.
enum class Category {
    UppercaseLetter,
    LowercaseLetter,
    OtherLetter,
    DecimalDigit,
    MathSymbol,
    OtherSymbol,
    Mark,
    Control,
    Surrogate,
    Other
};

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::string FromCodePoint(char32_t codePoint);

/// The length in UTF-16 units, which is how the server and the input limits count.
int Length(std::string_view text);
/// Cuts by UTF-16 units; a range beyond the end is shortened, and a negative count takes the rest.
std::string Substring(std::string_view text, int start, int count = -1);

Category CategoryOf(char32_t character);
bool IsLetter(char32_t character);
/// Any numeral: decimal digits, and letter-like or other numbers such as Ⅲ and ².
bool IsNumber(char32_t character);
bool IsWhiteSpace(char32_t character);

/// Case is mapped one character at a time, so the length stays.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool EqualsIgnoreCase(std::string_view left, std::string_view right);
/// The position of the first match, in UTF-16 units.
std::optional<int> IndexOfIgnoreCase(std::string_view text, std::string_view part);

/// Normalisation form KC.
std::string NormalizeKC(std::string_view text);

/// Dictionary order that favours no language: negative, zero or positive.
int Collate(std::string_view left, std::string_view right);
int CollateIgnoreCase(std::string_view left, std::string_view right);

} // namespace Unicode

/// Dictionary order in one language. It is costly to make, and one thread uses it at a time.
class Collator {
public:
    /// `language` is a tag such as "ko" or "zh-CN".
    explicit Collator(std::string_view language, bool ignoreCase = false);

    int Compare(std::string_view left, std::string_view right) const;
    /// For the sorting algorithms.
    bool operator()(std::string_view left, std::string_view right) const { return Compare(left, right) < 0; }

private:
    struct Rules;
    std::shared_ptr<const Rules> _rules;
};

/// A compiled Perl-style regular expression. The constructor throws `ArgumentError` for a malformed pattern.
class Regex {
public:
    explicit Regex(std::string_view pattern);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    /// Replaces every match; `\1` in the replacement stands for the first group.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

} // namespace VEXO::inline Engine
