/*
 * Binds the JSON keys of the build settings to their members and loads the settings from the
 * "GameConfig" file. Load fills a fresh object, after which the two queries work out an answer
 * from its members at each call and store nothing.
 */
#include "Game/GameConfig.h"

#include "Engine/Base/Strings.h"
#include "Engine/Json/Record.h"
#include "Game/ConfigFile.h"

#include <algorithm>

namespace VEXO::Game {

// In these tables the key "defaultRegion" fills the member Region. SDK and DeveloperTools have no
// key, so the file cannot set them.
VEXO_RECORD(PublisherConfig, Key("name", &PublisherConfig::Name))

VEXO_RECORD(GameConfig, Key("publisherConfigs", &GameConfig::PublisherConfigs),
            Key("defaultServer", &GameConfig::DefaultServer), Key("cdnAddress", &GameConfig::CdnAddress),
            Key("inquiryHost", &GameConfig::InquiryHost), Key("useNinjaLogin", &GameConfig::UseNinjaLogin),
            Key("skipVersionChecking", &GameConfig::SkipVersionChecking),
            Key("cdnManifestDownloadTimeout", &GameConfig::CdnManifestDownloadTimeout),
            Key("cdnManifestDownloadRetriesCount", &GameConfig::CdnManifestDownloadRetriesCount),
            Key("cdnMemoryLimitToUseCacheInGb", &GameConfig::CdnMemoryLimitToUseCacheInGb),
            Key("cdnMaxConcurrentRequests", &GameConfig::CdnMaxConcurrentRequests),
            Key("appVersion", &GameConfig::AppVersion), Key("resVersion", &GameConfig::ResVersion),
            Key("store", &GameConfig::Store), Key("isReleaseEnv", &GameConfig::IsReleaseEnv),
            Key("defaultRegion", &GameConfig::Region), Key("defaultLanguage", &GameConfig::DefaultLanguage),
            Key("localizationFallbackStrategy", &GameConfig::LocalizationFallbackStrategy),
            Key("splashScreenTime", &GameConfig::SplashScreenTime), Key("debugAutoLogin", &GameConfig::DebugAutoLogin),
            Key("debugUserName", &GameConfig::DebugUserName), Key("debugGameMode", &GameConfig::DebugGameMode))

Ref<GameConfig> GameConfig::Load() {
    // An empty "resVersion" is turned into "dev", so callers of Load do not meet an empty one.
    auto config = RefOf(FromJson<GameConfig>(ReadConfigFile("GameConfig")));
    if (config->ResVersion.empty())
        config->ResVersion = "dev";
    return config;
}

std::optional<PublisherConfig> GameConfig::PublisherConfig() const {
    // The type is written as Game::PublisherConfig because, inside GameConfig, the plain name
    // means this method. The caller gets a copy of the entry.
    const auto found = std::ranges::find(PublisherConfigs, EnumName(SDK), &Game::PublisherConfig::Name);
    return found == PublisherConfigs.end() ? std::nullopt : std::optional(*found);
}

int GameConfig::AppVersionCode() const {
    // "1.2.3" becomes "123" and gives 123; "dev" is no number and gives 1.
    return Strings::TryParseInt(Strings::Replace(AppVersion, ".", "")).value_or(1);
}

} // namespace VEXO::Game
