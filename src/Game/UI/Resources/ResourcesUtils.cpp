/*
 * Turns ids, codes and enum values into art keys and resolves them to sprites or layouts. Sprite
 * keys are resolved by FindSprite: LoadSprite adds a throw on a miss, FirstSprite a list of
 * fallback keys, and DivisionIconOf uses that list to give the modes' emblems a common fallback.
 * Layouts go through FindTemplate where absence is allowed. The downloaded bundles and the static
 * data come from ServiceLocator, so both must be registered before a getter needs them.
 */
#include "Game/UI/Resources/ResourcesUtils.h"

#include "Core/Cdn/ContentBundles.h"
#include "Core/Store/StoreRegistry.h"
#include "Game/ConfigFile.h"
#include "Game/ConstantData/FilterConstants.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/StaticData/StaticDataState.h"

#include <fmt/format.h>

namespace VEXO::Game::UI::ResourcesUtils {
namespace {

using Core::ServiceLocator;

constexpr auto UnratedDivision = "NORANK";
constexpr auto NullSprite = "icon:image_not_supported";
constexpr int LastRankGroup = 4;

// A miss in all three sources comes back as an empty sprite, which leaves the caller to choose
// between a fallback, a warning and a throw.
Sprite FindSprite(const std::string& key) {
    // Read once, on the first lookup, and kept for the rest of the run, so a later change to the
    // config is not seen.
    static const Json artKeys = ReadConfigFile("ArtKeys");
    // A catalogue entry is final: its path is loaded at once, and the two later sources are not
    // tried even if they hold the same key.
    if (artKeys.Contains(key))
        return Sprite::Load(artKeys[key].AsString());
    if (const Sprite builtIn = Sprite::TryLoad("keyed/" + key))
        return builtIn;
    return ServiceLocator::Get<Core::Cdn::ContentBundles>().LoadSprite(key);
}

// The order of the keys is their priority. The lookup stops at the first sprite that exists, and
// the result is empty when there is none.
Sprite FirstSprite(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) {
        if (const Sprite sprite = FindSprite(key))
            return sprite;
    }
    return {};
}

Sprite LoadSprite(const std::string& key) {
    if (const Sprite sprite = FindSprite(key))
        return sprite;
    throw KeyNotFoundError("There is no art with the key '" + key + "'");
}

// Existence is tested before loading, so a missing layout gives an empty Template that callers can
// test like a bool.
Template FindTemplate(const std::string& key) {
    return Template::Exists(key) ? Template::Load(key) : Template();
}

// A mode's own icon comes first. The art catalogue ships one set of division badges, the manager mode's, so
// every mode falls back to that badge before the unrated one rather than showing every division as unrated.
DivisionIconTemplate DivisionIconOf(const std::string& division, const char* mode) {
    // For division CLG1 and mode _1v1 the keys are DivisionIcon_CLG1_1v1,
    // Manager_Division_Icon_CLG1 and DivisionIcon_NORANK, in that order. If none exists, the
    // template holds an empty sprite; nothing is thrown.
    return {
        FirstSprite({"DivisionIcon_" + division + mode, "Manager_Division_Icon_" + division, "DivisionIcon_NORANK"})};
}

} // namespace

Template GetPlayerCardTemplate(std::int64_t classId) {
    const Template own = FindTemplate(fmt::format("PlayerCard_{}", classId));
    return own ? own : Template::Load("PlayerCard");
}

Sprite GetCardBackground(std::int64_t classId, std::int64_t defaultClassId) {
    const std::string defaultKey = fmt::format("PlayerCard_Background_{}", defaultClassId);
    // Class 512 with default 300 tries PlayerCard_Background_512, then PlayerCard_Background_300.
    // A miss on both is logged under the default key, the one that should cover every class.
    if (const Sprite background = FirstSprite({fmt::format("PlayerCard_Background_{}", classId), defaultKey}))
        return background;
    Loggers::DefaultLogger.LogError("Missing card background '" + defaultKey + "', returning the null sprite");
    return Sprite::Load(NullSprite);
}

Sprite GetClassIcon(std::int64_t classId) {
    const std::string key = fmt::format("Icon_Class_{}", classId);
    const Sprite icon = FindSprite(key);
    if (!icon)
        Loggers::DefaultLogger.LogWarning("Missing class icon: " + key);
    return icon;
}

Template GetStartScreen(const std::optional<std::string>& startScreenName, const std::optional<std::string>& region) {
    if (!startScreenName)
        return {};
    const std::string key = "BG_StartScreen_" + *startScreenName;
    // Name "Cup" with region "cn" tries BG_StartScreen_Cup_cn, then BG_StartScreen_Cup. Without a
    // region only the plain key is tried, and that one may be missing too.
    const Template regional = region ? FindTemplate(key + "_" + *region) : Template();
    return regional ? regional : FindTemplate(key);
}

Sprite GetCraftIcon(std::int64_t craftGrade) {
    const auto& rows = *ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<StaticDataState>().PlayerCraftIcon;
    // The table is keyed by the grade as text. A row whose Number is "2" gives "Craft2"; a missing
    // row, or a row without a Number, gives "Craft1".
    const auto row = rows.ValueOr(std::to_string(craftGrade));
    return LoadSprite("Craft" + (row ? row->Number.value_or("1") : "1"));
}

Sprite GetLockButtonIcon(PlayerLockState lockState) {
    using enum PlayerLockState;
    // Locked and Unlocked are swapped, and any other state keeps its own icon. The result goes
    // through GetLockStatusIcon, so an undefined state ends up empty here as well.
    return GetLockStatusIcon(lockState == Locked ? Unlocked : lockState == Unlocked ? Locked : lockState);
}

Sprite GetVipAffectingPlatformSprite(VipAffectingPlatform vipAffectingPlatform) {
    // Indexed by the enum's numeric value, so the order must follow the enum. A new enumerator
    // needs a key here, or the at() below throws.
    constexpr std::array keys{"BothPcAndMobileIcon", "PcIcon", "MobileIcon"};
    if (!IsEnumDefined(vipAffectingPlatform))
        throw ArgumentError("vipAffectingPlatform is out of range: " + EnumName(vipAffectingPlatform));
    return LoadSprite(keys.at(static_cast<std::size_t>(vipAffectingPlatform)));
}

Sprite GetVipSmallEmblemActiveSprite(std::int64_t vipId) {
    static const std::map<std::int64_t, const char*> keys{
        {1, "VipSmallTop"}, {2, "VipSmallTopPlus"}, {3, "VipSmallTopA"}, {201, "VipSmallMobileVip"}};
    // Tested first so that an unknown id is reported as an ArgumentError and not as the map's own
    // out_of_range.
    if (!keys.contains(vipId)) {
        throw ArgumentError(
            "Unknown vipId passed to function, please add another small VIP image, and then extend this function.");
    }
    return LoadSprite(keys.at(vipId));
}

Sprite GetCardPhotoCover(std::int64_t classId, std::int64_t defaultClassId) {
    return FirstSprite({fmt::format("cover_{}", classId), fmt::format("cover_{}", defaultClassId)});
}

Sprite GetTeamNameIcon(int teamIndex) {
    return FindSprite(fmt::format("TeamNameIcon_{}", teamIndex));
}

Template GetAnimatedClassIcon(const std::string& classId) {
    return FindTemplate("Animated_Icon_Class_" + classId);
}

Template GetPlayerSpecialEffect(std::int64_t classId) {
    return FindTemplate(fmt::format("PlayerSpecialEffect_{}", classId));
}

Template GetPlayerDetailsTotalBackground(const std::string& cardEffectId) {
    return FindTemplate("PlayerDetailsBackground_" + cardEffectId + "_Total_Template");
}

Template GetPlayerDetailsBackground(const std::string& cardEffectId) {
    return FindTemplate("PlayerDetailsBackground_" + cardEffectId + "_Template");
}

Template GetPlayerDetailsTabsBackground(const std::string& cardEffectId) {
    return FindTemplate("PlayerDetailsTabsBackground_" + cardEffectId + "_Template");
}

Sprite GetCraftIconBg(const std::string& bg) {
    return LoadSprite("Craft_" + bg);
}

Sprite GetRoleIcon(const std::string& roleType) {
    return LoadSprite("Icon" + roleType);
}

Sprite GetTraitAddIcon() {
    return LoadSprite("Icon_squad_asset_add");
}

Sprite GetTraitLockIcon() {
    return LoadSprite("Icon_squad_asset_lock");
}

Sprite GetAbilityIcon(const std::string& abilityName) {
    return LoadSprite(abilityName);
}

Sprite GetContinentIcon(Continent continent) {
    // The enumerator's name is part of the key, so renaming one means renaming its art as well.
    return LoadSprite("Icons/Continents/" + EnumName(continent));
}

Sprite GetLockStatusIcon(PlayerLockState lockState) {
    // The enum's number is part of the key, so renumbering the states would change which icon each
    // one gets.
    return IsEnumDefined(lockState) ? LoadSprite(fmt::format("LockIcon{}", static_cast<int>(lockState))) : Sprite();
}

Sprite GetVipActiveSprite() {
    return LoadSprite("VIPActiveBackground");
}

Sprite GetZyVipActiveSprite() {
    return LoadSprite("ZYVIPActiveBackground");
}

Sprite GetMobileVipSprite(bool active) {
    return LoadSprite(active ? "MobileVIPActiveBackground" : "MobileVIPInactiveBackground");
}

Sprite GetTeamColorEmblemIconByLevel(std::int64_t iconLevel) {
    return LoadSprite(fmt::format("TeamColorEmblemLevel{}", iconLevel));
}

Sprite GetTeamColorBigEmblemIconByLevel(std::int64_t iconLevel) {
    return LoadSprite(fmt::format("TeamColorBigEmblemLevel{}", iconLevel));
}

Sprite GetTeamColorGradeIconById(std::int64_t id) {
    return LoadSprite(fmt::format("TeamColorGrade_{}", id));
}

// Unlike GetManagerDivisionIcon, this has no fallback: a division without a badge throws.
Sprite GetManagerDivisionIconSprite(const std::string& division) {
    return LoadSprite("Manager_Division_Icon_" + division);
}

Sprite GetManagerRankGroupIcon(int group) {
    // Groups above the last one share its icon: group 7 becomes min(7, 4) = 4, while group 2 keeps
    // its own number.
    return LoadSprite(fmt::format("Manager_RankIcon_Icon_{}", std::min(group, LastRankGroup)));
}

Template GetClubRankDivisionIcon() {
    return Template::Load("ClubRankIcon");
}

DivisionIconTemplate GetNormalDivisionIcon(const std::string& division) {
    return DivisionIconOf(division, "_1v1");
}

DivisionIconTemplate Get2V2DivisionIcon(const std::string& division, bool chineseRegion) {
    // When the _cn art is missing, the next key is the manager mode's badge; the plain _2v2 art is
    // not tried.
    return DivisionIconOf(division, chineseRegion ? "_2v2_cn" : "_2v2");
}

DivisionIconTemplate GetManagerDivisionIcon(const std::string& division, bool chineseRegion) {
    return DivisionIconOf(division, chineseRegion ? "_manager_cn" : "_manager");
}

DivisionIconTemplate GetTarvDivisionIcon(const std::string& division) {
    return DivisionIconOf(division, "_Tarv");
}

DivisionIconTemplate GetModeSelectNoRankObject() {
    // Looks for DivisionIcon_NORANK_TeamSelection first, then the manager mode's badge for NORANK,
    // then the plain unrated one.
    return DivisionIconOf(UnratedDivision, "_TeamSelection");
}

DivisionIconTemplate GetRankIconTemplate(const Ref<RankData>& highestRank, const std::string& rankName,
                                         const std::string& region, const Ref<RankData>& rankData,
                                         const Ref<RankData>& managerRankData, const Ref<RankData>& rank2VS2Data) {
    // The null test must come before the comparisons. Otherwise a player without any record would
    // match the first mode whose record is null too, and would be given that mode's emblem.
    if (!highestRank || rankName == UnratedDivision)
        return GetModeSelectNoRankObject();
    if (highestRank == rankData)
        return GetNormalDivisionIcon(rankName);
    if (highestRank == managerRankData)
        return GetManagerDivisionIcon(rankName, region == "cn");
    if (highestRank == rank2VS2Data)
        return Get2V2DivisionIcon(rankName, region == "cn");
    throw ArgumentError("Unknown rank data");
}

} // namespace VEXO::Game::UI::ResourcesUtils
