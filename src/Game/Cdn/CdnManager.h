#pragma once

#include "Core/Cdn/CdnCaches.h"

namespace VEXO::Game {

enum class TeamCrestSize { Small, Medium, Large };
enum class TeamCrestBrightness { Dark, Light };

/// Forces a crest's or a league emblem's path to a brightness, and a crest's to a size. Other paths are left alone.
namespace CdnPathCustomizationHandler {

enum class Brightness { Default, Dark, Light };
enum class ImageSize { Default, Small, Medium, Large };

std::string ApplyPathCustomization(const std::string& path, Brightness brightness, ImageSize imageSize);

} // namespace CdnPathCustomizationHandler

/// An image that has not been asked for yet. Usually it goes straight to `CdnImage::SetSpriteAsync`.
struct CdnSpriteTask {
    std::string RelativePath;
    Core::Cdn::CacheScope CacheScope = Core::Cdn::CacheScope::Temporary;

    /// The same image, kept in memory for good.
    CdnSpriteTask Permanent() const { return {RelativePath, Core::Cdn::CacheScope::Permanent}; }
    /// Empty when the image cannot be had, or the token is cancelled. With a box, decoded for a picture of that many
    /// pixels, and cached as such.
    Task<Sprite> Execute(CancellationToken cancellationToken = {}, PixelSize shown = {}) const;
    /// Fetches the image for a picture that will ask for it soon (`CdnProvider::FetchAhead`).
    void FetchAhead() const;
};

/// What to look for before settling for a player's plain portrait.
struct ActionShot {
    static constexpr std::int64_t NoVersion = -1;

    int LiveVersion = 0;
    bool TryUseVersion = false;
    /// The card's own shot counts only when it has a version.
    std::string Id;
    std::int64_t Version = NoVersion;
};

/// Where each kind of image lives on the CDN. No view writes a path itself.
namespace CdnManager {

/// A small crest that the CDN lacks gives a placeholder.
CdnSpriteTask GetTeamCrest(TeamCrestSize sizeType, TeamCrestBrightness brightness, std::int64_t teamId);
CdnSpriteTask GetTeamCrestLargeDark(std::int64_t teamId);
CdnSpriteTask GetTeamCrestMediumDark(std::int64_t teamId);
CdnSpriteTask GetTeamCrestSmallDark(std::int64_t teamId);
CdnSpriteTask GetTeamCrestLargeLight(std::int64_t teamId);
CdnSpriteTask GetTeamCrestMediumLight(std::int64_t teamId);
CdnSpriteTask GetTeamCrestSmallLight(std::int64_t teamId);
CdnSpriteTask GetTeamCrestSmallForCard(std::int64_t teamId, bool isDarkType);
CdnSpriteTask GetGroupRankedTeamCrest(TeamCrestSize sizeType, TeamCrestBrightness brightness, std::int64_t crestCode);
CdnSpriteTask GetClubSystemLogo(TeamCrestSize sizeType, TeamCrestBrightness brightness, const std::string& logo);

CdnSpriteTask GetLeagueEmblemDarkCa(std::int64_t leagueId);
CdnSpriteTask GetLeagueEmblemLightCa(std::int64_t leagueId);
CdnSpriteTask GetLeagueEmblemDarkHc(std::int64_t leagueId);
CdnSpriteTask GetLeagueEmblemLightHc(std::int64_t leagueId);
CdnSpriteTask GetLeagueEmblemForCard(std::int64_t leagueId, bool isDarkType);

CdnSpriteTask GetLargeFlag(std::int64_t nationId);
CdnSpriteTask GetSmallFlag(std::int64_t nationId);
CdnSpriteTask GetUniform(std::int64_t teamId, int typeId);
CdnSpriteTask GetUniformGk(std::int64_t teamId);
CdnSpriteTask GetStadiumPhotoLarge(std::int64_t teamId);

/// The best picture that the CDN lists: an action shot if one is asked for, the card's portrait, the person's, or a
/// silhouette.
CdnSpriteTask GetPlayerImagePath(std::int64_t spid, const std::optional<ActionShot>& actionShot = {});
CdnSpriteTask GetManager(std::int64_t managerId);
CdnSpriteTask GetManagerNotFound();

CdnSpriteTask GetItemIcon(const std::string& itemCode, const std::string& icon);
CdnSpriteTask GetItemSmallIcon(const std::string& itemCode, const std::string& icon);
CdnSpriteTask GetItemInstantsIcon(const std::string& icon);
CdnSpriteTask GetItemProductIcon(const std::string& icon);
CdnSpriteTask GetItemProductSmallIcon(const std::string& icon);
CdnSpriteTask GetItemBoostIcon(const std::string& icon);
CdnSpriteTask GetInboxItemIcon(const std::string& icon);
CdnSpriteTask GetInboxItemSmallIcon(const std::string& icon);
CdnSpriteTask GetShopBannerIcon(const std::string& banner);
CdnSpriteTask GetWebmall(const std::string& imageName);

CdnSpriteTask GetTrainingCoach(const std::string& icon);
CdnSpriteTask GetTrainingCoachNotFound();
CdnSpriteTask GetTrainingCoachTraitIcon(const std::string& icon);
CdnSpriteTask GetTraitIcon(const std::string& icon);
CdnSpriteTask GetTeamColorBoostSmallIcon(const std::string& id, std::int64_t level);
CdnSpriteTask GetTeamColorBoostDefaultSmallIcon(const std::string& id);
CdnSpriteTask GetScouter(const std::string& img);
CdnSpriteTask GetSpecialAgentRewardBg(const std::string& effect);
CdnSpriteTask GetExchangePlayer(const std::string& imageName);

} // namespace CdnManager

} // namespace VEXO::Game
