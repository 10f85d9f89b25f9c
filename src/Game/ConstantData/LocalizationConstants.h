/*
 * Names regions, languages and locale identifiers, and maps the first two to the third. Both maps
 * are built on first use and shared by reference.
 */
#pragma once

#include "Engine/Base/OrderedMap.h"

#include <string>

namespace VEXO::Game {

namespace LocalizationConstants {

inline constexpr auto RegionKorea = "kr";
inline constexpr auto RegionThailand = "th";
inline constexpr auto RegionVietnam = "vn";
inline constexpr auto RegionSingapore = "sg";
inline constexpr auto RegionMalaysia = "my";
// The same text as `IdentifierIndonesian`, and "th" is shared likewise. Mixing up regions and
// identifiers therefore goes unnoticed for these two, but not for "kr" and "ko".
inline constexpr auto RegionIndonesia = "id";
inline constexpr auto RegionChina = "cn";
inline constexpr auto RegionUsa = "us";

inline constexpr auto LanguageKorean = "kor";
inline constexpr auto LanguageThai = "tha";
inline constexpr auto LanguageVietnamese = "vie";
inline constexpr auto LanguageChinese = "chi";
inline constexpr auto LanguageEnglish = "eng";
inline constexpr auto LanguageIndonesian = "ind";

/// Locale identifiers.
inline constexpr auto IdentifierKorean = "ko";
inline constexpr auto IdentifierThai = "th";
inline constexpr auto IdentifierVietnamese = "vi";
// Names the script as well as the language: Chinese in simplified characters.
inline constexpr auto IdentifierChinese = "zh-Hans";
inline constexpr auto IdentifierEnglish = "en";
inline constexpr auto IdentifierIndonesian = "id";

// The values are locale identifiers, not three-letter language codes, so they must not go through
// `LanguageToIdentifierMap` again. Singapore, Malaysia and the USA share "en", so the map cannot
// be reversed. An unlisted region has no entry, and the caller chooses the fallback.
inline const OrderedMap<std::string, std::string>& RegionToDefaultLanguageMap() {
    static const OrderedMap<std::string, std::string> map = {
        {RegionKorea, IdentifierKorean},       {RegionThailand, IdentifierThai},
        {RegionVietnam, IdentifierVietnamese}, {RegionSingapore, IdentifierEnglish},
        {RegionMalaysia, IdentifierEnglish},   {RegionIndonesia, IdentifierIndonesian},
        {RegionChina, IdentifierChinese},      {RegionUsa, IdentifierEnglish},
    };
    return map;
}

// Takes three-letter codes only: "kor" gives "ko", while "ko" itself is not found.
inline const OrderedMap<std::string, std::string>& LanguageToIdentifierMap() {
    static const OrderedMap<std::string, std::string> map = {
        {LanguageKorean, IdentifierKorean},         {LanguageThai, IdentifierThai},
        {LanguageVietnamese, IdentifierVietnamese}, {LanguageChinese, IdentifierChinese},
        {LanguageEnglish, IdentifierEnglish},       {LanguageIndonesian, IdentifierIndonesian},
    };
    return map;
}

} // namespace LocalizationConstants

} // namespace VEXO::Game
