/*
 * Respells a word by its sound in Hangul or in Chinese characters. Both ways share the first two
 * steps: `Sounds` reduces the spelling to one letter for each sound, and `Syllables` cuts that
 * into pieces of at most a consonant, a vowel and a closing n. `ToKorean` then computes code
 * points from letter numbers, while `ToChinese` looks whole characters up in a table. The order of
 * `Consonants` and `Vowels` is the index into all the tables, so they have to change together.
 */
#include "sandbox/World/Packer/Transliteration.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace VEXO::Sandbox::World::Transliteration {

namespace {

constexpr std::string_view Vowels = "aeiou";
/// "S" and "C" are the sounds of "sh" and "ch"; a blank is no consonant at all.
constexpr std::string_view Consonants = " bpdtgkvwfzsSjChmnlry";
// One past the last vowel, so that it serves as the index of the sixth entry in the vowel tables.
constexpr std::size_t NoVowel = Vowels.size();

struct Syllable {
    char Consonant = ' ';
    /// An index into `Vowels`, or `NoVowel`.
    std::size_t Vowel = NoVowel;
    // Only set together with a vowel; an n without one before it is a syllable of its own.
    bool EndsInN = false;
};

bool IsVowel(char letter) {
    return Vowels.find(letter) != std::string_view::npos;
}

/// Respells the word with one letter for each sound.
std::string Sounds(std::string_view word) {
    // Applied from top to bottom, so longer spellings stand before their parts: "sch" before "ch",
    // and "ch", "ck", "ce" and "ci" before the bare "c". The capitals keep finished sounds out of
    // reach of later pairs. "Chuck" becomes "chuck", "Cuck" and then "Cuk".
    constexpr std::pair<std::string_view, std::string_view> spellings[]{
        {"'", ""},   {"sch", "S"}, {"sh", "S"},  {"ch", "C"}, {"th", "t"}, {"ph", "f"},   {"wh", "w"},
        {"ck", "k"}, {"ce", "se"}, {"ci", "Ci"}, {"c", "k"},  {"qu", "k"}, {"q", "k"},    {"oux", "u"},
        {"x", "ks"}, {"eau", "o"}, {"ou", "u"},  {"oo", "u"}, {"ee", "i"}, {"ley", "li"}, {"dge", "j"}};
    std::string sounds(word);
    std::ranges::transform(sounds, sounds.begin(), [](unsigned char letter) { return std::tolower(letter); });
    for (const auto& [spelling, sound] : spellings) {
        // The search goes on behind the inserted sound, so a replacement is not itself replaced by
        // the same pair.
        for (auto at = sounds.find(spelling); at != std::string::npos; at = sounds.find(spelling, at + sound.size()))
            sounds.replace(at, spelling.size(), sound);
    }
    // A y that no vowel follows is itself a vowel, as in "Kyle", which becomes "kile". At the last
    // letter, `at + 1` reads the string's terminating null, which counts as no vowel.
    for (std::size_t at = 0; at < sounds.size(); ++at) {
        if (sounds[at] == 'y' && !IsVowel(sounds[at + 1]))
            sounds[at] = 'i';
    }
    // Doubled letters make one sound. This has to come after the respelling, which still needs to
    // see "ee" and "oo".
    sounds.erase(std::unique(sounds.begin(), sounds.end()), sounds.end());
    return sounds;
}

// Each round takes at least one letter, so the loop ends. A consonant without a vowel behind it
// becomes a syllable of its own: "smit" gives "s", "mi" and "t".
std::vector<Syllable> Syllables(std::string_view word) {
    const std::string sounds = Sounds(word);
    std::vector<Syllable> syllables;
    for (std::size_t at = 0; at < sounds.size();) {
        Syllable& syllable = syllables.emplace_back();
        if (!IsVowel(sounds[at]))
            syllable.Consonant = sounds[at++];
        if (!IsVowel(sounds[at]))
            continue;
        syllable.Vowel = Vowels.find(sounds[at++]);
        // An n closes the syllable unless a vowel follows, which would claim it: "anton" is cut
        // into "an" and "ton", but "ana" into "a" and "na".
        syllable.EndsInN = sounds[at] == 'n' && !IsVowel(sounds[at + 1]);
        at += syllable.EndsInN;
    }
    return syllables;
}

/// A Hangul syllable by the Unicode numbers of its three letters.
struct Block {
    int Initial;
    int Medial;
    int Final;
};

// The tables follow the order of `Consonants` and of `Vowels`, with a last medial for no vowel. A
// letter that is not in `Consonants` makes `at` throw `std::out_of_range`, so a word may hold only
// what `Sounds` can respell.
Block BlockOf(const Syllable& syllable) {
    constexpr std::array<int, Consonants.size()> initials{11, 7, 17, 3,  16, 0, 15, 7, 11, 17, 12,
                                                          9,  9, 12, 14, 18, 6, 2,  5, 5,  11};
    constexpr std::array plain{0, 5, 20, 8, 13, 18};
    constexpr std::array afterY{2, 7, 20, 12, 17, 20};
    constexpr std::array afterW{9, 15, 16, 14, 13, 13};
    constexpr int finalN = 4;

    const char consonant = syllable.Consonant;
    // Hangul has no initial for w or y; both take the same one as a bare vowel, and the medial
    // carries the sound.
    const auto& medials = consonant == 'w' ? afterW : consonant == 'y' || consonant == 'S' ? afterY : plain;
    return {initials.at(Consonants.find(consonant)), medials.at(syllable.Vowel), syllable.EndsInN ? finalN : 0};
}

} // namespace

std::string ToKorean(std::string_view word) {
    constexpr int finalL = 8;
    constexpr int finalM = 16;

    std::vector<Block> blocks;
    for (const Syllable& syllable : Syllables(word)) {
        const bool standsAlone = syllable.Vowel == NoVowel;
        const bool canClosePrevious = !blocks.empty() && blocks.back().Final == 0;
        // An l closes the syllable before it even when it also opens the next one, so "ela" is
        // written as "el" and "la". An m moves back only when it has no vowel of its own, as in
        // "tom". Neither can join a syllable that already has a final.
        if (canClosePrevious && (syllable.Consonant == 'l' || (syllable.Consonant == 'm' && standsAlone))) {
            blocks.back().Final = syllable.Consonant == 'l' ? finalL : finalM;
            if (standsAlone)
                continue;
        }
        blocks.push_back(BlockOf(syllable));
    }

    std::string text;
    for (const Block& block : blocks) {
        // Unicode orders the syllables by initial, then medial, then final, with 21 medials and 28
        // finals, of which 0 is none. For "ka" that is 0xAC00 + (15 * 21 + 0) * 28 + 0 = 0xCE74.
        // All of them take three bytes in UTF-8.
        const int code = 0xAC00 + (block.Initial * 21 + block.Medial) * 28 + block.Final;
        for (const int byte : {0xE0 | code >> 12, 0x80 | (code >> 6 & 0x3F), 0x80 | (code & 0x3F)})
            text += static_cast<char>(byte);
    }
    return text;
}

std::string ToChinese(std::string_view word) {
    // For each of `Consonants`: with a, e, i, o and u, on its own, and with an, en, in, on and un.
    constexpr std::array<std::string_view, Consonants.size()> characters{
        "阿埃伊奥乌厄安恩因翁温", "巴贝比博布布班本宾邦本", "帕佩皮波普普潘彭平蓬蓬", "达德迪多杜德丹登丁东敦",
        "塔特蒂托图特坦滕廷顿通", "加格吉戈古格甘根金贡贡", "卡凯基科库克坎肯金孔昆", "瓦韦维沃武夫万文温冯文",
        "瓦韦威沃伍夫万文温翁文", "法费菲福富夫凡芬芬丰丰", "扎泽齐佐祖兹赞曾津宗尊", "萨塞西索苏斯桑森辛松孙",
        "沙谢希肖舒什尚申欣雄顺", "贾杰吉乔朱季詹真金琼准", "查切奇乔丘奇钱琴钦琼春", "哈赫希霍胡赫汉亨欣洪洪",
        "马梅米莫穆姆曼门明蒙蒙", "纳内尼诺努恩南嫩宁农农", "拉莱利洛卢尔兰伦林隆伦", "拉雷里罗鲁尔兰伦林龙伦",
        "亚耶伊约尤伊扬延因永云"};
    constexpr std::size_t bytesPerCharacter = 3;

    std::string text;
    for (const Syllable& syllable : Syllables(word)) {
        // Columns 0 to 4 are the vowels, 5 is the bare consonant and 6 to 10 are the vowels with
        // n. "ton" has vowel 3 and so column 3 + 6 = 9.
        const std::size_t column = syllable.Vowel + (syllable.EndsInN ? NoVowel + 1 : 0);
        text +=
            characters.at(Consonants.find(syllable.Consonant)).substr(column * bytesPerCharacter, bytesPerCharacter);
    }
    return text;
}

} // namespace VEXO::Sandbox::World::Transliteration
