#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Base/Ref.h"
#include "Game/ConstantData/MenuConstants.h"

#include <optional>
#include <string>
#include <vector>

namespace VEXO::inline Engine {
class Schema;
}

namespace VEXO::Game {

/// The publisher that a build is made for. `None` is a development build; `Kalvor` is our own platform.
VEXO_ENUM(SDK, None, Dorvane, Kalvor, Selmir);

/// What a label shows when its key has no text.
VEXO_ENUM(LocalizationFallbackStrategy, EmptyString, KeyString);

/// The settings of one publisher, found by the name of its `SDK` value.
struct PublisherConfig {
    std::string Name;

    static const Schema& Keys();
};

/// Describes the build. It is read from content/config/GameConfig.json, registered in the service locator before
/// anything else, and not changed afterwards.
struct GameConfig {
    static Ref<GameConfig> Load();

    /// `AppVersion` without its dots, as a number; 1 when it is none.
    int AppVersionCode() const;

    /// Not a setting of the file: the shipped build is always our own platform's. Only the command line's `--partner`
    /// plays the partner's edition, on a desktop and over our local platform.
    Game::SDK SDK = Game::SDK::Kalvor;
    std::vector<Game::PublisherConfig> PublisherConfigs;
    /// The first entry named after `SDK`, if any.
    std::optional<Game::PublisherConfig> PublisherConfig() const;

    std::string DefaultServer;
    /// Used only until the server has named its own CDN.
    std::string CdnAddress;
    /// Where the customer inquiry pages lie; when empty, on the default server.
    std::string InquiryHost;
    bool UseNinjaLogin = true;
    bool SkipVersionChecking = true;

    /// In seconds, for each attempt.
    int CdnManifestDownloadTimeout = 0;
    int CdnManifestDownloadRetriesCount = 5;
    double CdnMemoryLimitToUseCacheInGb = 3;
    int CdnMaxConcurrentRequests = 50;

    std::string AppVersion = "dev";
    std::string ResVersion = "dev";
    std::string Store = "google";
    std::string IsReleaseEnv = "true";

    std::string Region = "kr";
    /// When empty, the language follows the region.
    std::string DefaultLanguage = "eng";
    Game::LocalizationFallbackStrategy LocalizationFallbackStrategy = Game::LocalizationFallbackStrategy::EmptyString;

    /// In seconds.
    double SplashScreenTime = 3;

    /// A developer's presets for signing in; a shipped build leaves them as they are.
    bool DebugAutoLogin = false;
    std::string DebugUserName = "unknown";
    GameMode DebugGameMode = GameMode::None;
    /// Set by the command line, never by the file: the game opens on the development server screen, with its language
    /// choice, and the start screen shows the developer's overrides.
    bool DeveloperTools = false;
    /// No build links a debug banner event.
    std::string DebugBannerEventLink() const { return {}; }

    static const Schema& Keys();
};

} // namespace VEXO::Game
