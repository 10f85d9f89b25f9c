/*
 * Turns the configured language, or failing that the region, into a locale identifier and looks it
 * up among the locales on offer. An empty setting is passed over silently and an unknown one is
 * logged; either way the search goes on as if it were not set. Without a match the result is
 * `nullopt`.
 */
#include "Game/Localization/RegionLocaleSelector.h"

#include "Game/ConstantData/LocalizationConstants.h"
#include "Game/GameConfig.h"
#include "Game/Logger/Loggers.h"

#include <fmt/core.h>

#include <algorithm>

namespace VEXO::Game::RegionLocaleSelector {

using namespace LocalizationConstants;

namespace {

const std::string* GetLocaleIdentifierByLanguage(const std::string& language) {
    const auto* identifier = LanguageToIdentifierMap().TryGet(language);
    // An empty value means that nothing is configured, which is no error.
    if (!identifier && !language.empty())
        Loggers::DefaultLogger.LogError("[RegionLocaleSelector] Unknown language value [language=" + language + "]");
    return identifier;
}

const std::string* GetLocaleIdentifierByRegion(const std::string& region) {
    const auto* identifier = RegionToDefaultLanguageMap().TryGet(region);
    if (!identifier && !region.empty())
        Loggers::DefaultLogger.LogError("[RegionLocaleSelector] Unknown region value [region=" + region + "]");
    return identifier;
}

} // namespace

std::vector<Locale> AllLocales() {
    return {
        {IdentifierEnglish, LanguageEnglish, "English"},
        {IdentifierKorean, LanguageKorean, "Korean"},
        {IdentifierChinese, LanguageChinese, "Chinese (Simplified)"},
        {IdentifierThai, LanguageThai, "Thai"},
        {IdentifierVietnamese, LanguageVietnamese, "Vietnamese"},
        {IdentifierIndonesian, LanguageIndonesian, "Indonesian"},
    };
}

std::optional<Locale> GetStartupLocale(const GameConfig& config, const std::vector<Locale>& availableLocales) {
    const std::string* identifier = GetLocaleIdentifierByLanguage(config.DefaultLanguage);
    // The region counts only when the language gives no identifier. A known language whose locale
    // is not on offer does not lead here; it ends in the error below.
    if (!identifier)
        identifier = GetLocaleIdentifierByRegion(config.Region);
    if (!identifier)
        return std::nullopt;

    // Only the identifiers are compared, and the caller gets the list's own entry, whatever its
    // other members hold.
    const auto locale = std::ranges::find(availableLocales, *identifier, &Locale::Identifier);
    if (locale != availableLocales.end())
        return *locale;
    Loggers::DefaultLogger.LogError(
        fmt::format("[RegionLocaleSelector] Could not find locale [identifier={0}]", *identifier));
    return std::nullopt;
}

} // namespace VEXO::Game::RegionLocaleSelector
