/*
 * Derives sorting text from names. Korean needs only the first character, whose initial consonant
 * follows from its code point by arithmetic; Chinese goes character by character through a table
 * that is read from a content file on first use.
 */
#include "Game/Localization/SpellingHandler.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"

#include <unordered_map>

namespace VEXO::Game::SpellingHandler {

namespace {

/// The initial consonants in the order in which the syllable block uses them, and the letter each is filed under.
constexpr std::u32string_view Initials = U"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
// Runs parallel to `Initials`, so both must keep the same length and order. Doubled consonants
// share the plain one's letter: ㄲ, at 1, gives ㄱ.
constexpr std::u32string_view FirstGroupLetter = U"ㄱㄱㄴㄷㄷㄹㅁㅂㅂㅅㅅㅇㅈㅈㅊㅋㅌㅍㅎ";
// Each initial combines with 21 vowels and 28 endings, no ending included, which makes 588
// syllables in a row.
constexpr char32_t SyllablesPerInitial = 21 * 28;

char32_t IndexLetterOf(char32_t first) {
    if (first < 0x80 && Unicode::IsLetter(first))
        return Unicode::ToUpper(first);
    // For 나, U+B098, the distance from 가 is 1176, and 1176 / 588 = 2 selects ㄴ.
    if (first >= U'가' && first <= U'힣')
        return FirstGroupLetter.at((first - U'가') / SyllablesPerInitial);
    // This range also holds clusters that begin no syllable, such as ㄳ. They are not in `Initials`
    // and go under ㄱ.
    if (first >= U'ㄱ' && first <= U'ㅎ') {
        const auto initial = Initials.find(first);
        return FirstGroupLetter.at(initial == Initials.npos ? 0 : initial);
    }
    // Lone vowels go under the last letter, ㅎ, and whatever is left, digits included, under '#'.
    return first >= U'ㅏ' && first <= U'ㅣ' ? FirstGroupLetter.back() : U'#';
}

/// The file, which tools/make-pinyin writes, has a line for each syllable: the syllable, a blank and its ideographs.
const std::unordered_map<char32_t, std::string>& Syllables() {
    // A static local is initialised once even when several threads arrive together. If reading
    // throws, the next call tries again.
    static const auto syllables = [] {
        std::unordered_map<char32_t, std::string> byIdeograph;
        const std::string text = Files::Read(Paths::Content() + "/text/Pinyin.txt").value();
        for (const auto& line : Strings::Split(text, "\n", Strings::EmptyParts::Skip)) {
            const auto fields = Strings::Split(line, " ");
            // `emplace` keeps an existing entry, so an ideograph listed under several syllables
            // takes the one that comes first in the file.
            for (const char32_t ideograph : Unicode::ToCodePoints(fields.at(1)))
                byIdeograph.emplace(ideograph, fields.at(0));
        }
        return byIdeograph;
    }();
    return syllables;
}

} // namespace

std::string GetSpellingForKorean(const std::string& koreanPack) {
    const std::u32string name = Unicode::ToCodePoints(koreanPack);
    return Unicode::FromCodePoint(name.empty() ? U'#' : IndexLetterOf(name.front()));
}

std::string GetSpellingForChinese(const std::string& chineseStr, bool useShortSpelling) {
    std::string spelling;
    for (const char32_t character : Unicode::ToCodePoints(chineseStr)) {
        const auto syllable = Syllables().find(character);
        // Characters without a syllable, such as Latin letters and digits, pass through unchanged.
        if (syllable == Syllables().end())
            spelling += Unicode::FromCodePoint(character);
        else
            spelling += useShortSpelling ? syllable->second.substr(0, 1) : syllable->second;
    }
    return spelling;
}

} // namespace VEXO::Game::SpellingHandler
