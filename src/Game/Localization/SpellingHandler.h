#pragma once

#include <string>

/// Files names under letters, so that Korean and Chinese lists sort and divide as Latin ones do. Any thread.
namespace VEXO::Game::SpellingHandler {

/// The first character's index letter: a single Hangul consonant, a Latin capital, or "#".
std::string GetSpellingForKorean(const std::string& koreanPack);

/// Replaces each common ideograph by its pinyin syllable ("BeiJing"), or by that syllable's capital ("BJ").
std::string GetSpellingForChinese(const std::string& chineseStr, bool useShortSpelling);

} // namespace VEXO::Game::SpellingHandler
