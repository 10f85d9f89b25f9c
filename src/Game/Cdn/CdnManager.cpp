/*
 * Turns ids, item codes and icon names into relative image paths, wrapped in a `CdnSpriteTask`
 * whose `Execute` or `FetchAhead` hands the path to the provider. Most builders format through
 * `At`. Some then ask the provider whether the path is listed and fall back to a more general
 * image or a placeholder; the others return their path unchecked. `ApplyPathCustomization`
 * rewrites finished crest and league paths by segment position, so the folder layout built here
 * and the positions there must change together. The provider must be in the service locator before
 * a checked builder runs.
 */
#include "Game/Cdn/CdnManager.h"

#include "Core/Cdn/CdnProvider.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/ItemConstants.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "Game/Handlers/Items/ItemsHandler.h"

#include <fmt/core.h>

#include <algorithm>

namespace VEXO::Game {

namespace {

constexpr auto TeamCrestPathSubstring = "common/crests/";
constexpr auto LeaguePathSubstring = "common/league/";
// Indexed by `TeamCrestBrightness` directly and by `Brightness` less one, so both enums have to
// keep this order. The first letter of each name also begins the crest and league file names.
constexpr std::array BrightnessNames = {"dark", "light"};
// Indexed in the same two ways, by `TeamCrestSize` directly and by `ImageSize` less one.
constexpr std::array SizeNames = {"small", "medium", "large"};

Core::Cdn::CdnProvider& Provider() {
    return Core::ServiceLocator::Get<Core::Cdn::CdnProvider>();
}

} // namespace

std::string CdnPathCustomizationHandler::ApplyPathCustomization(const std::string& path, Brightness brightness,
                                                                ImageSize imageSize) {
    // Positions after splitting at the slashes: "common/crests/dark/small/d12.png" has "dark" at
    // 2, "small" at 3 and "d12.png" at 4.
    enum Segment { BrightnessSegment = 2, SizeSegment, FileSegment };
    const bool isCrest = path.starts_with(TeamCrestPathSubstring);
    if (!isCrest && !path.starts_with(LeaguePathSubstring))
        return path;

    // From here on the path must have all its folder levels, since `at` throws when a segment to
    // be rewritten is absent.
    auto segments = Strings::Split(path, "/");
    if (brightness != Brightness::Default) {
        segments.at(BrightnessSegment) = BrightnessNames.at(static_cast<int>(brightness) - 1);
        // The shade is in the path twice, as folder and as the file's first letter, and both must
        // agree. Asking for light turns "common/crests/dark/small/d12.png" into
        // "common/crests/light/small/l12.png".
        segments.at(FileSegment).at(0) = segments.at(BrightnessSegment).front();
    }
    // Only crests have a size folder. League paths hold "ca" or "hc" in that position, which must
    // stay as it is.
    if (isCrest && imageSize != ImageSize::Default)
        segments.at(SizeSegment) = SizeNames.at(static_cast<int>(imageSize) - 1);
    return Strings::Join(segments, "/");
}

Task<Sprite> CdnSpriteTask::Execute(CancellationToken cancellationToken, PixelSize shown) const {
    return Provider().GetSprite(RelativePath, CacheScope, std::move(cancellationToken), shown);
}

void CdnSpriteTask::FetchAhead() const {
    Provider().FetchAhead(RelativePath);
}

namespace CdnManager {

using enum TeamCrestSize;
using enum TeamCrestBrightness;

namespace {

// Formats the path and then removes white space from the whole of it, so an icon name "ab c" ends
// up as "abc". The check runs on code points rather than bytes, so white space outside ASCII is
// found too and no multi-byte character is cut apart.
template <class... Arguments>
CdnSpriteTask At(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    std::u32string path = Unicode::ToCodePoints(fmt::format(pattern, std::forward<Arguments>(arguments)...));
    std::erase_if(path, Unicode::IsWhiteSpace);
    return {Unicode::FromCodePoints(path)};
}

bool IsListed(const CdnSpriteTask& image) {
    return Provider().ValidatePath(image.RelativePath);
}

// The fallback is returned without a check of its own, so it has to be a path that is known to
// exist.
CdnSpriteTask ListedOr(const CdnSpriteTask& image, const CdnSpriteTask& fallback) {
    return IsListed(image) ? image : fallback;
}

/// An item's type is the third and fourth digit of its code. Short codes are currencies.
CdnSpriteTask ItemIcon(const std::string& itemCode, const std::string& icon, std::string_view suffix);

// Gives the folder with its closing slash, ready to be put before an icon name. A type that is not
// handled here gives an empty folder, which leaves the bare file name as the path. The views refer
// to string literals and so outlive the call.
std::string_view FolderOf(ItemType itemType) {
    using enum ItemType;
    constexpr std::array UsePackTypes = {ItemTypeBpcard,
                                         ItemTypeJerseycard,
                                         ItemTypeCrestcard,
                                         ItemTypeNamechange,
                                         ItemTypeStadiumcard,
                                         ItemTypeFancard,
                                         ItemTypeVipcard,
                                         ItemTypeSimulation,
                                         ItemTypeStarpoint,
                                         ItemTypeClubchange,
                                         ItemTypeRandombox,
                                         ItemTypeNonuse,
                                         ItemTypeTradecoupon,
                                         ItemTypeBanner,
                                         ItemTypeCoachingpoint,
                                         ItemTypeLockerroom,
                                         ItemTypeTeampackage,
                                         ItemTypeSpecialcoachpack,
                                         ItemTypePlayerCraftRetry,
                                         ItemTypePlayerCraftProtect,
                                         ItemTypeTicketBoost,
                                         ItemTypeVoucherCoach,
                                         ItemTypeVoucherHeadhunter,
                                         ItemTypeQuicksellCoupon,
                                         ItemTypeSupportersCoinPack,
                                         ItemTypeTrainingCoinPack};
    switch (itemType) {
    case ItemTypePackage:
        return "shop/items/package/";
    case ItemTypePlayerpack:
    case ItemTypeVoucherPlayer:
        return "shop/items/playerPack/";
    case ItemTypeBoostcard:
        return "shop/items/instance/";
    case ItemTypeBattlePass:
        return "shop/items/product/";
    default:
        return std::ranges::count(UsePackTypes, itemType) > 0 ? "shop/items/usePack/" : "";
    }
}

CdnSpriteTask ItemIcon(const std::string& itemCode, const std::string& icon, std::string_view sizeSuffix) {
    constexpr std::size_t LongestInstantCode = 8;
    // A code of up to eight characters is not asked for its type, and its icon ignores the size
    // suffix; from nine characters on, the type picks the folder.
    if (itemCode.size() <= LongestInstantCode)
        return GetItemInstantsIcon(icon);
    return At("{}{}{}.png", FolderOf(ItemsHandler::GetItemTypeByCode(itemCode)), icon, sizeSuffix);
}

/// The file of that name below `root`, or else the one of the person that the name starts with.
std::optional<CdnSpriteTask> Probe(std::string_view root, const std::string& name) {
    if (const auto image = At("{}{}.png", root, name); IsListed(image))
        return image;
    // Only the digits before the first underscore count, or the whole name if there is none:
    // "101_7" is read as 101, so this second try also drops the version. The remainder takes the
    // class off the id and leaves the person. A name that does not start with a number has no
    // second try.
    if (const auto spid = Strings::TryParseInt64(name.substr(0, name.find('_')))) {
        if (const auto image = At("{}{}.png", root, *spid % PlayerConstants::ClassIdMultiplier); IsListed(image))
            return image;
    }
    return std::nullopt;
}

// Looks for an action shot in order of preference: the shot's own id, then a versioned file, or
// just the player's id when versions are not to be tried. An empty result sends
// `GetPlayerImagePath` on to the portrait.
std::optional<CdnSpriteTask> ProbeActionShot(std::int64_t spid, const ActionShot& shot) {
    constexpr auto Root = "common/playersAction/p";
    const bool hasOwnShot = shot.Version != ActionShot::NoVersion;
    // An id counts only together with a version of its own. The id "headshot" asks for no action
    // shot at all, so nothing is probed and the portrait is used.
    if (hasOwnShot && !shot.Id.empty())
        return shot.Id == "headshot" ? std::nullopt : Probe(Root, shot.Id);
    if (!shot.TryUseVersion)
        return Probe(Root, std::to_string(spid));

    // The card's own version goes before the live one, which serves only cards without a version.
    const std::int64_t version = hasOwnShot ? shot.Version : shot.LiveVersion;
    const auto image = Probe(Root, fmt::format("{}_{}", spid, version));
    return image ? image : Probe(Root, fmt::format("{}_{}", spid % PlayerConstants::ClassIdMultiplier, version));
}

} // namespace

// Builds the layout that `ApplyPathCustomization` takes apart: small, dark and "12" give
// "common/crests/dark/small/d12.png". An enum value outside the name tables throws.
CdnSpriteTask GetClubSystemLogo(TeamCrestSize sizeType, TeamCrestBrightness brightness, const std::string& logo) {
    const std::string_view shade = BrightnessNames.at(static_cast<int>(brightness));
    return At("{}{}/{}/{}{}.png", TeamCrestPathSubstring, shade, SizeNames.at(static_cast<int>(sizeType)),
              shade.front(), logo);
}

CdnSpriteTask GetGroupRankedTeamCrest(TeamCrestSize sizeType, TeamCrestBrightness brightness, std::int64_t crestCode) {
    return GetClubSystemLogo(sizeType, brightness, std::to_string(crestCode));
}

// Medium and large crests are returned without asking the provider, so callers get their path even
// if no such image is listed.
CdnSpriteTask GetTeamCrest(TeamCrestSize sizeType, TeamCrestBrightness brightness, std::int64_t teamId) {
    // Every small crest falls back to the placeholder in its own folder, as the named small crests do. A placeholder
    // beside the folders ("common/crests/darknotfound.png") is a path that a widget fixed to a size or a brightness
    // cannot rewrite, as it has no folder of either, so such a widget would show no crest at all.
    const CdnSpriteTask crest = GetGroupRankedTeamCrest(sizeType, brightness, teamId);
    return sizeType == Small ? ListedOr(crest, GetClubSystemLogo(Small, brightness, "notfound")) : crest;
}

CdnSpriteTask GetTeamCrestLargeDark(std::int64_t teamId) {
    return GetTeamCrest(Large, Dark, teamId);
}

CdnSpriteTask GetTeamCrestMediumDark(std::int64_t teamId) {
    return GetTeamCrest(Medium, Dark, teamId);
}

CdnSpriteTask GetTeamCrestSmallDark(std::int64_t teamId) {
    return GetTeamCrest(Small, Dark, teamId);
}

CdnSpriteTask GetTeamCrestLargeLight(std::int64_t teamId) {
    return GetTeamCrest(Large, Light, teamId);
}

CdnSpriteTask GetTeamCrestMediumLight(std::int64_t teamId) {
    return GetTeamCrest(Medium, Light, teamId);
}

CdnSpriteTask GetTeamCrestSmallLight(std::int64_t teamId) {
    return GetTeamCrest(Small, Light, teamId);
}

CdnSpriteTask GetTeamCrestSmallForCard(std::int64_t teamId, bool isDarkType) {
    return GetTeamCrest(Small, isDarkType ? Dark : Light, teamId);
}

CdnSpriteTask GetLeagueEmblemDarkCa(std::int64_t leagueId) {
    return ListedOr(At("common/league/dark/ca/d{}.png", leagueId), {"common/league/dark/ca/dnotfound.png"});
}

CdnSpriteTask GetLeagueEmblemLightCa(std::int64_t leagueId) {
    return ListedOr(At("common/league/light/ca/l{}.png", leagueId), {"common/league/light/ca/lnotfound.png"});
}

CdnSpriteTask GetLeagueEmblemForCard(std::int64_t leagueId, bool isDarkType) {
    return isDarkType ? GetLeagueEmblemDarkCa(leagueId) : GetLeagueEmblemLightCa(leagueId);
}

// Tries the action shot if there is one, then the portrait of this exact id, then the portrait of
// the person behind it, and ends at a fixed placeholder. There is therefore always a path to show.
CdnSpriteTask GetPlayerImagePath(std::int64_t spid, const std::optional<ActionShot>& actionShot) {
    if (const auto image = actionShot ? ProbeActionShot(spid, *actionShot) : std::nullopt)
        return *image;
    return Probe("common/players/p", std::to_string(spid)).value_or(CdnSpriteTask{"common/players/not_found.png"});
}

CdnSpriteTask GetManager(std::int64_t managerId) {
    constexpr std::int64_t NoManager = 99999;
    constexpr std::int64_t StaffIdOffset = 1000000;
    if (managerId == NoManager)
        return GetManagerNotFound();
    // Staff files are numbered from the offset: manager 25 is "heads_staff_1000025.png". The path
    // is not checked, so only the reserved id above leads to the placeholder.
    return At("common/managers/heads_staff_{}.png", managerId + StaffIdOffset);
}

CdnSpriteTask GetItemIcon(const std::string& itemCode, const std::string& icon) {
    return ItemIcon(itemCode, icon, "");
}

CdnSpriteTask GetItemSmallIcon(const std::string& itemCode, const std::string& icon) {
    return ItemIcon(itemCode, icon, "_s");
}

// Needs no item code, as the folder is fixed by the boost type.
CdnSpriteTask GetItemBoostIcon(const std::string& icon) {
    return At("{}{}.png", FolderOf(ItemType::ItemTypeBoostcard), icon);
}

CdnSpriteTask GetWebmall(const std::string& imageName) {
    // The comparison is case-sensitive: "a.jpg" stays as it is, while "a.JPG" becomes "a.JPG.png".
    const bool hasExtension = imageName.size() > 4 && (imageName.ends_with("png") || imageName.ends_with("jpg"));
    return At("webmall/{}{}", imageName, hasExtension ? "" : ".png");
}

// Unlike the "ca" emblems, the "hc" ones are not checked and have no placeholder.
CdnSpriteTask GetLeagueEmblemDarkHc(std::int64_t leagueId) {
    return At("common/league/dark/hc/d{}.png", leagueId);
}

CdnSpriteTask GetLeagueEmblemLightHc(std::int64_t leagueId) {
    return At("common/league/light/hc/l{}.png", leagueId);
}

CdnSpriteTask GetLargeFlag(std::int64_t nationId) {
    return At("common/countries/largeflags/f_{}.png", nationId);
}

CdnSpriteTask GetSmallFlag(std::int64_t nationId) {
    return At("common/countries/smallflags/{}.png", nationId);
}

CdnSpriteTask GetUniform(std::int64_t teamId, int typeId) {
    return At("common/uniforms/j{}_{}.png", typeId, teamId);
}

// Goalkeeper kits are type 2, so this gives the same path as `GetUniform(teamId, 2)`.
CdnSpriteTask GetUniformGk(std::int64_t teamId) {
    return At("common/uniforms/j2_{}.png", teamId);
}

CdnSpriteTask GetStadiumPhotoLarge(std::int64_t teamId) {
    return At("common/stadiums/large/stadium_{}_1.png", teamId);
}

CdnSpriteTask GetManagerNotFound() {
    return At("common/managers/notfound.png");
}

CdnSpriteTask GetItemInstantsIcon(const std::string& icon) {
    return At("shop/items/instance/{}.png", icon);
}

CdnSpriteTask GetItemProductIcon(const std::string& icon) {
    return At("shop/items/product/{}.png", icon);
}

CdnSpriteTask GetItemProductSmallIcon(const std::string& icon) {
    return At("shop/items/product/{}_s.png", icon);
}

CdnSpriteTask GetInboxItemIcon(const std::string& icon) {
    return At("shop/inbox/{}.png", icon);
}

CdnSpriteTask GetInboxItemSmallIcon(const std::string& icon) {
    return At("shop/inbox/{}_s.png", icon);
}

CdnSpriteTask GetShopBannerIcon(const std::string& banner) {
    return At("shop/banner/{}.png", banner);
}

CdnSpriteTask GetTrainingCoach(const std::string& icon) {
    return At("common/trainingCoachs/{}.png", icon);
}

CdnSpriteTask GetTrainingCoachTraitIcon(const std::string& icon) {
    return At("common/trainingTrait/{}.png", icon);
}

CdnSpriteTask GetTraitIcon(const std::string& icon) {
    return At("common/traits/{}.png", icon);
}

CdnSpriteTask GetTeamColorBoostDefaultSmallIcon(const std::string& id) {
    return At("common/teamcolorboost/icon/small/{}.png", id);
}

// The name must bring its own extension, since none is added here.
CdnSpriteTask GetScouter(const std::string& img) {
    return At("common/scouters/{}", img);
}

CdnSpriteTask GetSpecialAgentRewardBg(const std::string& effect) {
    return At("common/agent/specialAgent/Mobile/{}.png", effect);
}

CdnSpriteTask GetExchangePlayer(const std::string& imageName) {
    return At("common/agent/agentExchangePlayer/{}.png", imageName);
}

CdnSpriteTask GetTrainingCoachNotFound() {
    return At("common/trainingCoachs/tc_not_found.png");
}

// The level comes first in the file name, against the order of the parameters: id "5" at level 2
// is "2_5.png".
CdnSpriteTask GetTeamColorBoostSmallIcon(const std::string& id, std::int64_t level) {
    return At("common/teamcolorboost/icon/small/{}_{}.png", level, id);
}

} // namespace CdnManager

} // namespace VEXO::Game
