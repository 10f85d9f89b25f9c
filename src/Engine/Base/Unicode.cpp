/*
 * Decodes UTF-8 into Qt's UTF-16 strings, lets Qt do the work and encodes the result again, so
 * each call on a text pays for a conversion. Work on single characters goes through UTF-32
 * instead, where one element is one code point. `Collator` and `Regex` each hold a Qt object that
 * is set up in the constructor and constant afterwards.
 */
#include "Engine/Base/Unicode.h"

#include "Engine/Base/Errors.h"

#include <QCollator>
#include <QRegularExpression>
#include <QString>

namespace VEXO::inline Engine {
namespace {

// The size is passed along, so the view needs no terminating zero.
QString Decode(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = Unicode::ToCodePoints(text);
    for (char32_t& character : characters)
        character = map(character);
    return Unicode::FromCodePoints(characters);
}

/// English adds nothing to Unicode's default order.
constexpr std::string_view NeutralLanguage = "en";

} // namespace

namespace Unicode {

std::u16string ToUtf16(std::string_view text) {
    return Decode(text).toStdU16String();
}

std::string FromUtf16(std::u16string_view units) {
    return QStringView(units.data(), static_cast<qsizetype>(units.size())).toUtf8().toStdString();
}

std::u32string ToCodePoints(std::string_view text) {
    return Decode(text).toStdU32String();
}

std::string FromCodePoints(std::u32string_view codePoints) {
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size())).toStdString();
}

std::string FromCodePoint(char32_t codePoint) {
    return FromCodePoints({&codePoint, 1});
}

// A character outside the basic plane counts as two: "😀" has length 2, though it is one code point
// and four bytes.
int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

// The positions match those of `Length` and `IndexOfIgnoreCase`, not byte offsets. A cut can fall
// between the two units of one character.
std::string Substring(std::string_view text, int start, int count) {
    return Decode(text).mid(start, count).toStdString();
}

Category CategoryOf(char32_t character) {
    static constexpr std::pair<QChar::Category, Category> Categories[] = {
        {QChar::Letter_Uppercase, Category::UppercaseLetter},
        {QChar::Letter_Lowercase, Category::LowercaseLetter},
        {QChar::Letter_Other, Category::OtherLetter},
        {QChar::Number_DecimalDigit, Category::DecimalDigit},
        {QChar::Symbol_Math, Category::MathSymbol},
        {QChar::Symbol_Other, Category::OtherSymbol},
        {QChar::Other_Control, Category::Control},
        {QChar::Other_Surrogate, Category::Surrogate},
    };
    const auto found = QChar::category(character);
    for (const auto& [theirs, ours] : Categories) {
        if (theirs == found)
            return ours;
    }
    // Reached by whatever the table lacks. Qt's three kinds of mark become one; title-case and
    // modifier letters end as `Other`, although `IsLetter` accepts them.
    return QChar::isMark(character) ? Category::Mark : Category::Other;
}

bool IsLetter(char32_t character) {
    return QChar::isLetter(character);
}

bool IsNumber(char32_t character) {
    return QChar::isNumber(character);
}

bool IsWhiteSpace(char32_t character) {
    return QChar::isSpace(character);
}

char32_t ToUpper(char32_t character) {
    return QChar::toUpper(character);
}

char32_t ToLower(char32_t character) {
    return QChar::toLower(character);
}

std::string ToUpper(std::string_view text) {
    // The parameter type of `MapCharacters` selects the `char32_t` overload here. As each
    // character maps to one, "ß" stays "ß" and does not become "SS".
    return MapCharacters(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    // Only case is levelled: an "é" in one code point differs from an "e" with a combining accent
    // unless both texts are normalised first.
    return Decode(left).compare(Decode(right), Qt::CaseInsensitive) == 0;
}

std::optional<int> IndexOfIgnoreCase(std::string_view text, std::string_view part) {
    const auto index = Decode(text).indexOf(Decode(part), 0, Qt::CaseInsensitive);
    // An empty `part` is found at 0.
    return index < 0 ? std::nullopt : std::optional(static_cast<int>(index));
}

std::string NormalizeKC(std::string_view text) {
    // Compatibility forms are folded too: "①" becomes "1", and full-width letters become ordinary
    // ones.
    return Decode(text).normalized(QString::NormalizationForm_KC).toStdString();
}

int Collate(std::string_view left, std::string_view right) {
    // One for each thread, made at its first call, because a collator is costly to make and must
    // not be used by two threads at once.
    thread_local const Collator collator(NeutralLanguage);
    return collator.Compare(left, right);
}

int CollateIgnoreCase(std::string_view left, std::string_view right) {
    thread_local const Collator collator(NeutralLanguage, true);
    return collator.Compare(left, right);
}

} // namespace Unicode

// Deriving from Qt's class lets the header declare the nested type by name alone and stay free of
// Qt's headers.
struct Collator::Rules : QCollator {
    using QCollator::QCollator;
};

Collator::Collator(std::string_view language, bool ignoreCase) {
    auto rules = std::make_shared<Rules>(QLocale(Decode(language)));
    rules->setCaseSensitivity(ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    // Copies of a `Collator` share these rules. That makes it cheap to pass to sorting algorithms,
    // but the limit to one thread at a time covers all copies together.
    _rules = std::move(rules);
}

int Collator::Compare(std::string_view left, std::string_view right) const {
    return _rules->compare(Decode(left), Decode(right));
}

struct Regex::Compiled : QRegularExpression {
    using QRegularExpression::QRegularExpression;
};

// With this option, classes such as `\w` and `\d` go by Unicode's properties and match letters and
// digits of any script, not only ASCII.
Regex::Regex(std::string_view pattern)
    : _compiled(std::make_shared<Compiled>(Decode(pattern), QRegularExpression::UseUnicodePropertiesOption)) {
    // Qt reports a malformed pattern only through this flag. Checking it here means that the other
    // methods can rely on a valid expression.
    if (!_compiled->isValid())
        throw ArgumentError("'" + std::string(pattern) + "' is not a regular expression.");
}

bool Regex::IsMatch(std::string_view text) const {
    return _compiled->match(Decode(text)).hasMatch();
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Decode(text).replace(*_compiled, Decode(replacement)).toStdString();
}

} // namespace VEXO::inline Engine
